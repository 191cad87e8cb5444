#pragma once

#include "game/UI/ButtonBar.h"

#include <array>

namespace BosswickCom {

/// The bar of six buttons down the left of the main screen, in two columns, each opening a window over it. The
/// rewards and mail buttons carry a mark while something waits there to be claimed.
class LeftButtonsUI : public ButtonBar
{
public:
    static constexpr std::string_view REWARDS_BTN = "REWARDS_BTN";
    static constexpr std::string_view CHECK_IN_BTN = "CHECK_IN_BTN";
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the game's own name for the button, double underscore and all
    static constexpr std::string_view STA_SHOP__BTN = "STA_SHOP__BTN";
    static constexpr std::string_view LOTTERY_BTN = "LOTTERY_BTN";
    static constexpr std::string_view NEWS_BTN = "NEWS_BTN";
    static constexpr std::string_view MAIL_BTN = "MAIL_BTN";

    /// Announced by a window after a claim that may have left nothing to claim.
    static constexpr std::string_view REMOVE_EXCLAMATION = "REMOVE_EXCLAMATION";

    /// Opens a new window of the button's kind, such as `&OpenWindow<NewsWindow>`.
    using Opens = void (*)();
    using Buttons = std::array<BarButton<Opens>, 6>;

    /// In the order of construction, as this run shows them. A run starts from the game's table; a test may wire a
    /// row of its own before the bar is built.
    static Buttons& Table();

    LeftButtonsUI();

    void RemoveAll() override;

    /// For the four buttons of the first column; none for the news and mail buttons.
    std::optional<Rect> GetButtonRect(const DisplayObject& space, std::string_view name) const;

    /// Takes off each mark whose reason has gone; a mark is never added after construction.
    void RemoveExclamation();

private:
    void Button_Clicked(Event& event);
    /// Its left edge half its width inside the button's right edge, its bottom on the button's bottom.
    Ref<Clip> MarkOn(const Clip& button);

    Ref<Clip> _rewardsMark;
    Ref<Clip> _mailMark;
};

} // namespace BosswickCom
