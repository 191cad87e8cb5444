#pragma once

#include "engine/Facebook/ConnectToFacebook.h"
#include "engine/Managers/TimerManager/CountDownTimer.h"
#include "game/Managers/AccountManager.h"
#include "game/Windows/LoadingWindow.h"
#include "platform/Clips/Clip.h"
#include "platform/Data/Xml.h"

namespace PurrweedBosswick {

/// The game's main sprite, which each host's entry point puts on the stage. Over a loading screen it registers the
/// sounds and opens the local store, then signs the player in, reads them and their friends, loads the texts in their
/// language, the game data and their account, each step started by the success of the one before, and shows the
/// first screen. A step that fails is tried again after a countdown, for as long as it takes.
///
/// On a mobile device it also answers the device for the whole run: it pauses the song in the background, and ends
/// the game on the Back and Home keys.
class Main : public Platform::Sprite
{
public:
    static constexpr std::string_view APP_VERSION = "2.6";
    static constexpr int RECONNECT_TIME = 15;
    /// The local store of the sound settings.
    static constexpr std::string_view STORE_NAME = "PurrweedBosswick";

    Main();

private:
    void init();
    void LoadManagers();
    static void LoadSounds();
    void SetupMobile();
    void ConnectFacebook();

    void ConnectionSuccess();
    void ConnectionFailed();
    void UserFieldsSuccess();
    void UserFieldsFailed();
    void FriendsFieldsSuccess();
    void FriendsFieldsFailed();
    void InvitableFriendsFieldsSuccess();
    void InvitableFriendsFieldsFailed();
    void ProgressHandler(double progress);

    void LoadLocale();
    void LocaleLoaded(const Platform::XmlElement* document);
    void LoadGameData();
    void GameData_Loaded();
    void GameData_Failed();
    void LoadAccount();
    void AccountSuccess();
    void AccountFailed(BosswickCom::AccountManager::Failure failure);
    void ShowMainScreen();
    void ShowCharacterSelection();
    /// Builds the screen and shows it in place of the loading screen, without a transition.
    template <class Screen>
    void ShowFirstScreen(void (Main::*again)());

    void handleActivate();
    void handleDeactivate();
    void handleKeys(Platform::Event& event);
    void handleExit();

    /// Shows the retry text, and runs the step again when its countdown ends.
    void Retry(void (Main::*step)());
    void StopRetry();

    template <class Read>
    void ReadUsers(const Read& read);

    Platform::Ref<Platform::Clip> _background;
    Platform::Ref<BosswickCom::LoadingWindow> _loadingWindow;
    Platform::Ref<Platform::Clip> _logo;
    Platform::Ref<Platform::Clip> _loadingBar;

    /// The latest sign-in, kept after a failure for a late success until the next begins, which lets it go.
    Platform::Ref<TidbitEngine::ConnectToFacebook> _connection;
    Platform::Ref<TidbitEngine::CountDownTimer> _retry;
    std::string _localeFile;
};

} // namespace PurrweedBosswick
