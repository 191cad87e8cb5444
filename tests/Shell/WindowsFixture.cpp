/*
 * Readies a run for windows: Launch loads the button sounds and the English texts, then sets the
 * stage as scene container and shows a screen, which OpenWindow needs before it can hand a window
 * to the manager.
 */
#include "WindowsFixture.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/LocaleManager/LocaleManager.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/LinkNames/LinkNames.h"
#include "game/Windows/WindowManager.h"
#include "hosts/Native/CairoGraphics.h"
#include "platform/Clips/Clip.h"

#include <cstdlib>
#include <filesystem>

namespace Tests {

using namespace BosswickCom;

WindowsFixture::Screen::Screen()
{
    AddChild(Clip::Create("GamePlayingBG"));
}

void WindowsFixture::Launch()
{
    StartRun();
    SharedObjectManager::Instance().setSharedObject("PurrweedBosswick");
    AudioManager& audio = AudioManager::Instance();
    audio.addSoundFX("CloseButtonClick", AudioConstants::CLOSE_BUTTON_CLICK);
    audio.addSoundFX("ConfirmBtnClicked", AudioConstants::CONFIRM_BUTTON_CLICK);
    audio.addSoundFX("HelpButtonClick", AudioConstants::HELP_BUTTON_CLICK);
    LocaleManager::Instance().LoadLocaleXML(LinkNames::LOCALE_FOLDER_URL.Url() + "en.xml", nullptr);
    Host().Wait(0);

    ScreenManager::setSceneContainer(TheStage());
    auto shown = New<Screen>();
    ScreenManager::Instance().changeScene(*shown);
    // The local reference ends here and the member is weak, so the scene is what keeps the screen
    // alive.
    screen = shown;
}

void WindowsFixture::OpenWindow(IWindow& window)
{
    WindowManager::Instance().CreateWindow(window);
    // The fade takes 500 ms, so the window is at full alpha when this returns.
    Host().Wait(500);
}

} // namespace Tests
