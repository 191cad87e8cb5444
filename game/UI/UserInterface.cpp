#include "game/UI/UserInterface.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Maths/Constants.h"
#include "game/Audio/AudioConstants.h"

#include <algorithm>

namespace BosswickCom {
namespace {

constexpr double STAGE_WIDTH = Constants::ScreenDimensions.X;
constexpr double MARGIN = 10;
constexpr double SETTINGS_SIZE = 60;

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

    _leftButtons = AddChild(New<LeftButtonsUI>());
    _leftButtons->SetPosition(MARGIN, MARGIN);

    // Right-aligned, its bottom level with the lowest panel.
    _bottomButtons = AddChild(New<BottomButtonsUI>());
    _bottomButtons->SetPosition(STAGE_WIDTH - _bottomButtons->Width() - MARGIN, Bottom() - _bottomButtons->Height());
}

double UserInterface::Bottom() const
{
    double bottom = 0;
    for (const DisplayObject* panel :
         std::initializer_list<const DisplayObject*>{_settingsBtn.Get(), _leftButtons.Get()})
        if (panel)
            bottom = std::max(bottom, panel->Y() + panel->Height());
    return bottom;
}

void UserInterface::SettingsBtn_Clicked()
{
    AudioManager::Instance().playSoundFX(AudioConstants::BUTTON_CLICK);
}

void UserInterface::RemoveAll()
{
    _birds->RemoveAll();
    _cars->RemoveAll();
    _settingsBtn->RemoveListener(Events::CLICK, {this, &UserInterface::SettingsBtn_Clicked});
    _settingsBtn->RemoveFromParent();
    for (IRemovable* panel : std::initializer_list<IRemovable*>{_leftButtons.Get(), _bottomButtons.Get()}) {
        panel->RemoveAll();
        dynamic_cast<DisplayObject&>(*panel).RemoveFromParent();
    }
}

} // namespace BosswickCom
