#pragma once

#include "engine/Facebook/ConnectToFacebook.h"
#include "engine/Managers/TimerManager/CountDownTimer.h"
#include "game/Managers/AccountManager.h"
#include "platform/Data/Xml.h"

namespace PurrweedBosswick {

/// The game's main sprite, which each host's entry point puts on the stage. It signs the player in, reads them and
/// their friends, loads the texts in their language, the game data and their account, each step started by the
/// success of the one before; a step that fails is tried again after a countdown, for as long as it takes.
class Main : public Platform::Sprite
{
public:
    static constexpr std::string_view APP_VERSION = "2.6";
    static constexpr int RECONNECT_TIME = 15;

    Main();

private:
    void init();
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

    void LoadLocale();
    void LocaleLoaded(const Platform::XmlElement* document);
    void LoadGameData();
    void GameData_Loaded();
    void GameData_Failed();
    void LoadAccount();
    void AccountSuccess();
    void AccountFailed(BosswickCom::AccountManager::Failure failure);

    /// Shows the retry text, and runs the step again when its countdown ends.
    void Retry(void (Main::*step)());
    void StopRetry();

    template <class Read>
    void ReadUsers(const Read& read);

    Platform::Ref<Platform::TextField> _loadingText;
    Platform::Ref<TidbitEngine::ConnectToFacebook> _connection;
    Platform::Ref<Platform::Object> _attempt;
    Platform::Ref<TidbitEngine::CountDownTimer> _retry;
    std::string _localeFile;
};

} // namespace PurrweedBosswick
