#pragma once

#include "game/Screens/GameScreen.h"
#include "game/UI/CurrencyUI.h"
#include "game/UI/TutorialManager.h"

namespace BosswickCom {

/// The frame of a screen that shows one feature on a board: its background, the back arrow to a new town, the board
/// with its title and help button, the feature's panel, and its note on a first visit during the tutorial. Each screen
/// builds its frame in its own order, one call a step:
///
///     FarmScreen::FarmScreen() : FeatureScreen("FarmBG")
///     {
///         AddCurrencyBar();
///         AddBackArrow();
///         AddBoard(Strings::FARM_BTN_TEXT);
///         AddHelpButton(Strings::FARMTOOLS_HELP_TEXT);
///         AddPanel(New<FarmContent>(), Panel::Narrowed);
///         ShowNote(&TutorialManager::FarmComplete, Strings::FARMTOOLS_HELP_TEXT, Strings::SWEET_TEXT);
///         Wire();
///     }
class FeatureScreen : public GameScreen
{
public:
    /// Lets go of the buttons, then tears down the currency bar and the panel, then everything else.
    void unload() override;

protected:
    enum class Panel
    {
        AsItIs,
        Narrowed, ///< 100 narrower than it is made.
        Centred,  ///< As it is made, in the middle of the whole board.
    };

    /// The screen becomes the window container, then shows its background.
    explicit FeatureScreen(std::string_view background);

    /// At the top left.
    void AddCurrencyBar();
    /// At x 10, y 0.
    void AddBackArrow();
    /// With its bottom on the screen's, and the title at size 32 with the glow of titles.
    Sprite& AddBoard(std::string_view titleKey);
    /// On the board's top-left corner; it opens the help text of that key.
    void AddHelpButton(std::string_view helpKey);
    /// Centred across the board, just under its title, unless it is `Centred`.
    template <class T>
    Ref<T> AddPanel(Ref<T> panel, Panel width)
    {
        PlacePanel(*panel, width);
        return panel;
    }
    /// The feature's note, while the account's tutorial is incomplete and the step is not done.
    void ShowNote(TutorialManager::Step step, std::string_view speechKey, std::string_view buttonKey);
    /// The help button and the back arrow start to answer, as the last step of building.
    void Wire();

    Sprite& Board() const { return *_board; }

private:
    void PlacePanel(Sprite& panel, Panel width);
    void RemoveEvents();
    void Back_Clicked();
    void HelpBtn_Clicked();

    Ref<CurrencyUI> _currency;
    Ref<Clip> _backArrow;
    Ref<Clip> _board;
    Ref<Clip> _helpButton;
    std::string _helpKey;
    Ref<Sprite> _panel;
};

} // namespace BosswickCom
