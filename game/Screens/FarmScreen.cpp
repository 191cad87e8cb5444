/*
 * Assembles the farm's screen from the parts of `FeatureScreen` and adds a button of its own on
 * the board. The screen keeps the `FarmContent` panel, since a click on that button is passed on
 * to it.
 */
#include "game/Screens/FarmScreen.h"

#include "engine/DisplayObjects/SpriteAsButton.h"
#include "engine/Helpers/FilterHelper.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"

namespace BosswickCom {
namespace {

/// From the board's right and bottom edges.
constexpr double BUY_ALL_INSET = 25;
constexpr double BUY_ALL_GLOW = 12;

} // namespace

FarmScreen::FarmScreen() : FeatureScreen("FarmBG")
{
    AddCurrencyBar();
    AddBackArrow();
    AddBoard(Strings::FARM_BTN_TEXT);
    // Needs the board that the line above adds, as the button is placed on it and measured against
    // it.
    AddBuyAllButton();
    AddHelpButton(Strings::FARMTOOLS_HELP_TEXT);
    _content = AddPanel(New<FarmContent>(), Panel::Narrowed);
    ShowNote(&TutorialManager::FarmComplete, Strings::FARMTOOLS_HELP_TEXT, Strings::SWEET_TEXT);
    Wire();
}

void FarmScreen::AddBuyAllButton()
{
    Sprite& board = Board();
    const Ref<Clip> button = Clip::Create("ClaimAllBtn");
    SetLabel(button->Field("tf"), Text(Strings::BUY_ALL_TEXT));
    // On a board 700 wide, a button 100 wide gets x = 700 - 100 - 25 = 575.
    button->SetPosition(board.Width() - button->Width() - BUY_ALL_INSET,
                        board.Height() - button->Height() - BUY_ALL_INSET);
    FilterHelper::glowFilter(button, "00ff00", 1, BUY_ALL_GLOW, BUY_ALL_GLOW);
    board.AddChild(New<SpriteAsButton>(*board.AddChild(button), Listener{this, &FarmScreen::BuyAllBtn_Clicked}));
}

void FarmScreen::BuyAllBtn_Clicked()
{
    if (_content)
        _content->BuyAllToolsAvaliable();
}

} // namespace BosswickCom
