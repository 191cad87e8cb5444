#include "game/UI/UserInterface.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/EventManager/EventManager.h"
#include "engine/Maths/Constants.h"
#include "game/Audio/AudioConstants.h"
#include "game/Strings/Strings.h"
#include "game/UI/TutorialManager.h"
#include "game/Windows/SettingsWindow.h"
#include "game/Windows/WindowManager.h"

#include <algorithm>

namespace BosswickCom {
namespace {

constexpr double STAGE_WIDTH = Constants::ScreenDimensions.X;
constexpr double MARGIN = 10;
constexpr double SETTINGS_SIZE = 60;
/// Between the currency bar and the squad bar's title.
constexpr double SQUAD_GAP = 20;
/// The same, for a squad bar built anew.
constexpr double RESET_SQUAD_GAP = 5;

/// The steps of the tutorial's chain on the main screen, in order, and the control that each one points at.
struct ChainStep
{
    TutorialManager::Step step;
    std::string_view control;
};

constexpr std::string_view SQUAD_BAR = "squad bar";

constexpr ChainStep CHAIN[] = {
    {&TutorialManager::RaidsComplete, BottomButtonsUI::RAIDS_BTN},
    {&TutorialManager::SellComplete, BottomButtonsUI::WORLD_BTN},
    {&TutorialManager::FarmComplete, BottomButtonsUI::FARM__BTN},
    {&TutorialManager::WeaponsComplete, BottomButtonsUI::WEAPONS_BTN},
    {&TutorialManager::BattleComplete, BottomButtonsUI::BATTLE_BTN},
    {&TutorialManager::EmpireComplete, BottomButtonsUI::EMPIRE_BTN},
    {&TutorialManager::PetsComplete, BottomButtonsUI::PETS_BTN},
    {&TutorialManager::GuantletComplete, BottomButtonsUI::GUANTLET_BTN},
    {&TutorialManager::DailiesComplete, LeftButtonsUI::REWARDS_BTN},
    {&TutorialManager::FriendsComplete, SQUAD_BAR},
};

} // namespace

UserInterface::UserInterface()
{
    // Behind everything else.
    _birds = AddChild(New<BirdUI>());
    _cars = AddChild(New<CarsUI>());

    _settingsBtn = AddChild(Clip::Create("SettingsBtn"));
    _settingsBtn->SetSize(SETTINGS_SIZE, SETTINGS_SIZE);
    _settingsBtn->SetPosition(MARGIN, MARGIN);
    _settingsBtn->SetHandCursor(true);
    _settingsBtn->OnClick({this, &UserInterface::SettingsBtn_Clicked});

    _currency = AddChild(New<CurrencyUI>());

    _character = AddChild(New<CharacterUI>());
    _character->SetPosition(0, _currency->Height());

    _squad = AddChild(New<SquadMembersUI>());
    _squad->SetPosition(STAGE_WIDTH / 2 - _squad->Width() / 2, _currency->Y() + _currency->Height() + SQUAD_GAP);

    _harvest = AddChild(New<HarvestTimeUI>());
    _harvest->SetPosition(_squad->X() + _squad->Width() + _harvest->Width() / 2, _squad->Y());

    _leftButtons = AddChild(New<LeftButtonsUI>());
    _leftButtons->SetPosition(MARGIN, _character->Y() + _character->Height() + MARGIN);

    // Right-aligned, its bottom level with the lowest panel.
    _bottomButtons = AddChild(New<BottomButtonsUI>());
    _bottomButtons->SetPosition(STAGE_WIDTH - _bottomButtons->Width() - MARGIN, Bottom() - _bottomButtons->Height());

    EventManager::addStaticListener(RESET_SQUAD_MEMBERS, {this, &UserInterface::ResetSquadMembers});
}

double UserInterface::Bottom() const
{
    // The birds and cars are left out: where they are depends on the moment.
    double bottom = 0;
    for (const DisplayObject* panel : std::initializer_list<const DisplayObject*>{
             _settingsBtn.Get(), _currency.Get(), _character.Get(), _squad.Get(), _harvest.Get(), _leftButtons.Get()})
        bottom = std::max(bottom, panel->Y() + panel->Height());
    return bottom;
}

void UserInterface::ResetSquadMembers()
{
    _squad->RemoveAll();
    _squad->RemoveFromParent();
    _squad = AddChild(New<SquadMembersUI>());
    // Measured on the stage: the HUD's own width would take in the birds and cars on their way.
    _squad->SetPosition(STAGE_WIDTH / 2 - _squad->Width() / 3, _currency->Height() + RESET_SQUAD_GAP);
}

void UserInterface::SettingsBtn_Clicked()
{
    AudioManager::Instance().playSoundFX(AudioConstants::BUTTON_CLICK);
    WindowManager::Instance().CreateWindow(*New<SettingsWindow>());
}

void UserInterface::StartTutorial()
{
    TutorialManager& tutorial = TutorialManager::Instance();
    if (!tutorial.IntroComplete) {
        tutorial.ShowStep(&TutorialManager::IntroComplete, Strings::TUTORIAL_START_TEXT, Strings::OK_TEXT,
                          {this, &UserInterface::TutorialIntro_Complete});
        return;
    }
    for (const ChainStep& next : CHAIN) {
        if (tutorial.*next.step)
            continue;
        // The dailies note, in its window, goes on with the chain on this HUD.
        if (next.step == &TutorialManager::DailiesComplete)
            tutorial.Interface = this;
        ShowOverlay(TargetOf(next.control));
        return;
    }
}

void UserInterface::TutorialIntro_Complete()
{
    ShowOverlay(TargetOf(BottomButtonsUI::RAIDS_BTN));
}

void UserInterface::ShowOverlay(const Rect& target)
{
    AddChild(TutorialManager::Instance().CreateTransparentBackground(target));
}

Rect UserInterface::TargetOf(std::string_view control) const
{
    if (const auto button = _bottomButtons->GetButtonRect(*this, control))
        return *button;
    if (const auto button = _leftButtons->GetButtonRect(*this, control))
        return *button;
    if (control == SQUAD_BAR)
        return _squad->BoundsIn(*this);
    throw Error("The HUD has no control " + std::string(control) + ".");
}

void UserInterface::RemoveAll()
{
    EventManager::removeStaticListener(RESET_SQUAD_MEMBERS, {this, &UserInterface::ResetSquadMembers});
    // These stay children until the screen takes the HUD off.
    _birds->RemoveAll();
    _cars->RemoveAll();
    _settingsBtn->RemoveListener(Events::CLICK, {this, &UserInterface::SettingsBtn_Clicked});
    _settingsBtn->RemoveFromParent();
    const auto tearDown = [](auto& panel) {
        panel->RemoveAll();
        panel->RemoveFromParent();
    };
    tearDown(_currency);
    tearDown(_character);
    tearDown(_leftButtons);
    tearDown(_bottomButtons);
    tearDown(_squad);
    tearDown(_harvest);
}

} // namespace BosswickCom
