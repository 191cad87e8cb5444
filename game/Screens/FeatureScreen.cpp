/*
 * Builds the frame of a feature screen from display clips and ties its buttons to their answers.
 * The back arrow rolls over to a new GamePlayingScreen and the help button opens a window.
 * AddBoard() has to run before the help button and the panel, which are placed from the board, and
 * Wire() after AddBackArrow(). RemoveEvents() undoes Wire() and is shared by the back click and
 * unload().
 */
#include "game/Screens/FeatureScreen.h"

#include "engine/Helpers/FilterHelper.h"
#include "engine/Managers/AudioManager/AudioManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Screens/GamePlayingScreen.h"
#include "game/Screens/ScreenChange.h"
#include "game/UI/Look.h"
#include "game/Windows/HelpWindow.h"
#include "game/Windows/WindowManager.h"

namespace BosswickCom {
namespace {

constexpr double TITLE_SIZE = 32;
constexpr double BACK_ARROW_X = 10;
constexpr double NARROWING = 100;

} // namespace

FeatureScreen::FeatureScreen(std::string_view background)
{
    AddChild(Clip::Create(background))->SetCached(true);
}

void FeatureScreen::AddCurrencyBar()
{
    _currency = AddChild(New<CurrencyUI>());
}

void FeatureScreen::AddBackArrow()
{
    _backArrow = AddChild(Clip::Create("BackArrow"));
    _backArrow->SetX(BACK_ARROW_X);
    _backArrow->SetHandCursor(true);
    FilterHelper::dropShadowFilter(*_backArrow);
}

Sprite& FeatureScreen::AddBoard(std::string_view titleKey)
{
    // Measured before the board is added, so the board cannot count in it. A height of 600 and a
    // board 450 high put it at y 150.
    const double height = Height();
    _board = AddChild(Clip::Create("ContentHolder"));
    _board->SetY(height - _board->Height());
    SetTitle(*_board, Text(titleKey).Sized(TITLE_SIZE));
    return *_board;
}

void FeatureScreen::AddHelpButton(std::string_view helpKey)
{
    _helpKey = helpKey;
    _helpButton = AddChild(Clip::Create("HelpBtn"));
    _helpButton->SetPosition(_board->X(), _board->Y());
    _helpButton->SetHandCursor(true);
}

void FeatureScreen::PlacePanel(Sprite& panel, Panel width)
{
    _panel = AddChild(Ref<Sprite>(&panel));
    if (width == Panel::Centred) {
        CenterIn(panel, _board->Bounds());
    } else {
        // Narrowing comes before centring, which uses the new width: a panel of 500 becomes 400
        // and sits 100 in from the side of a board 600 wide.
        if (width == Panel::Narrowed)
            panel.SetWidth(panel.Width() - NARROWING);
        CenterX(panel, _board->X(), _board->Width());
        panel.SetY(_board->Y() + _board->Child("nameHolder").Height());
    }
    FilterHelper::dropShadowFilter(panel);
}

void FeatureScreen::ShowNote(TutorialManager::Step step, std::string_view speechKey, std::string_view buttonKey)
{
    TutorialManager::Instance().ShowStep(step, speechKey, buttonKey);
}

void FeatureScreen::Wire()
{
    if (_helpButton)
        _helpButton->OnClick({this, &FeatureScreen::HelpBtn_Clicked});
    _backArrow->OnClick({this, &FeatureScreen::Back_Clicked});
}

void FeatureScreen::RemoveEvents()
{
    if (_helpButton)
        _helpButton->RemoveListener(Events::CLICK, {this, &FeatureScreen::HelpBtn_Clicked});
    if (_backArrow)
        _backArrow->RemoveListener(Events::CLICK, {this, &FeatureScreen::Back_Clicked});
}

void FeatureScreen::Back_Clicked()
{
    // A click that a transition refuses leaves the arrow working.
    if (ScreenManager::Instance().InTransition())
        return;
    // The listeners go before the transition starts, so a second click during it cannot start
    // another.
    RemoveEvents();
    AudioManager::Instance().playSoundFX(AudioConstants::CLOSE_BUTTON_CLICK);
    ScreenChange::RollOverTo<GamePlayingScreen>();
}

void FeatureScreen::HelpBtn_Clicked()
{
    WindowManager::Instance().CreateWindow(*New<HelpWindow>(Text(_helpKey)));
}

void FeatureScreen::unload()
{
    RemoveEvents();
    if (_currency)
        _currency->RemoveAll();
    // A panel without IRemovable, or no panel at all, gives null here and is skipped.
    if (auto* panel = dynamic_cast<IRemovable*>(_panel.Get()))
        panel->RemoveAll();
    GameScreen::unload();
}

} // namespace BosswickCom
