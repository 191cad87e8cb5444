#pragma once

#include "game/UI/ButtonBar.h"

#include <array>

namespace BosswickCom {

/// The bar of nine buttons along the bottom of the main screen, each leading to a feature screen. A farm tool that
/// can be bought now puts a small mark on the farm button.
class BottomButtonsUI : public ButtonBar
{
public:
    static constexpr std::string_view SHOP_BTN = "SHOP_BTN";
    static constexpr std::string_view EMPIRE_BTN = "EMPIRE_BTN";
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the game's own name for the button, double underscore and all
    static constexpr std::string_view FARM__BTN = "FARM__BTN";
    static constexpr std::string_view WORLD_BTN = "WORLD_BTN";
    static constexpr std::string_view RAIDS_BTN = "RAIDS_BTN";
    static constexpr std::string_view GUANTLET_BTN = "GUANTLET_BTN";
    static constexpr std::string_view BATTLE_BTN = "BATTLE_BTN";
    static constexpr std::string_view WEAPONS_BTN = "WEAPONS_BTN";
    static constexpr std::string_view PETS_BTN = "PETS_BTN";

    /// Changes to the button's screen, such as `&ScreenChange::RollOverTo<ShopScreen>`, and tells whether it did.
    using Opens = bool (*)();
    using Buttons = std::array<BarButton<Opens>, 9>;

    /// From left to right, as this run shows them. A run starts from the game's table; a test may wire a row of its
    /// own before the bar is built.
    static Buttons& Table();

    BottomButtonsUI();

    void RemoveAll() override;

    /// For the nine names of the table.
    std::optional<Rect> GetButtonRect(const DisplayObject& space, std::string_view name) const
    {
        return RectOf(space, name);
    }

private:
    void Button_Clicked(Event& event);
};

} // namespace BosswickCom
