#include "main/Main.h"

#include "engine/Facebook/FBFields.h"
#include "engine/Facebook/FBMobileUserManager.h"
#include "engine/Facebook/FBPermissions.h"
#include "engine/Facebook/FBUserInfo.h"
#include "engine/Facebook/FBUserManager.h"
#include "engine/Helpers/FilterHelper.h"
#include "engine/Helpers/TextFieldHelper.h"
#include "engine/Managers/LocaleManager/LocaleManager.h"
#include "engine/Mobile/InAppPurchases/PlayStoreIAB.h"
#include "engine/System/DeviceType.h"
#include "game/LinkNames/LinkNames.h"
#include "game/Managers/GameDataManager.h"
#include "game/Strings/Strings.h"
#include "main/BuildSettings.h"
#include "platform/Billing/BillingService.h"
#include "platform/Clips/Clip.h"
#include "platform/Core/Application.h"
#include "platform/Display/Stage.h"

namespace PurrweedBosswick {

using namespace TidbitEngine;
using BosswickCom::AccountManager;
using BosswickCom::LinkNames;
using BosswickCom::Strings;

namespace {

std::vector<std::string> Texts(std::initializer_list<std::string_view> names)
{
    return {names.begin(), names.end()};
}

const std::vector<std::string> APP_PERMISSIONS = Texts({FBPermissions::USER_FRIENDS, FBPermissions::PUBLIC_PROFILE});
const std::vector<std::string> PLAYER_FIELDS =
    Texts({FBFields::ID, FBFields::FIRST_NAME, FBFields::LAST_NAME, FBFields::LOCALE, FBFields::CURRENCY});
const std::vector<std::string> FRIEND_FIELDS = Texts({FBFields::ID, FBFields::FIRST_NAME, FBFields::LAST_NAME});
const std::vector<std::string> INVITABLE_FRIEND_FIELDS =
    Texts({FBFields::ID, FBFields::FIRST_NAME, FBFields::LAST_NAME, FBFields::PICTURE_SQUARE});

} // namespace

Main::Main()
{
    // The sign-in opens over the stage, and so over this sprite only once it is there.
    if (IsOnStage())
        init();
    else
        AddListener(Events::ADDED_TO_STAGE, {this, [this](Event& event) {
                                                 event.RemoveThisListener();
                                                 init();
                                             }});
}

void Main::init()
{
    AddChild(Clip::Create("BosswickBackground"));

    // The text of the start-up loading window.
    constexpr int TEXT_SIZE = 30;
    constexpr double TEXT_Y = 440;
    _loadingText = AddChild(TextFieldHelper::CreateTextBoxWidthHeight(
        "Connecting to FaceBook", static_cast<int>(Stage::WIDTH), TEXT_SIZE * 2,
        TextFieldHelper::SetFormat("Comic Sans MS", TEXT_SIZE, "00CCFF", "Center", true, true)));
    _loadingText->SetY(TEXT_Y);
    FilterHelper::dropShadowFilter(*_loadingText);

    if (DeviceType::isMobile())
        SetupMobile();
    ConnectFacebook();
}

void Main::SetupMobile()
{
    if (!Billing::BillingService::IsSupported())
        return;
    // A build with a broken key still lets the player in; only its store stays shut.
    try {
        PlayStoreIAB::Initialize(std::string(BuildSettings::STORE_KEY));
    } catch (const Error& error) {
        Application::Current().Warn(error.what());
    }
}

void Main::ConnectFacebook()
{
    // A connection that has failed may still succeed late, until the next one begins: then one success is enough.
    _attempt = New<Object>();
    _connection = New<ConnectToFacebook>(std::string(APP_VERSION), std::string(BuildSettings::APP_ID), APP_PERMISSIONS,
                                         Stage::Current(), Callback<>{_attempt.Get(), [this] { ConnectionSuccess(); }},
                                         Callback<>{_attempt.Get(), [this] { ConnectionFailed(); }});
}

void Main::ConnectionSuccess()
{
    StopRetry();
    _connection = nullptr;
    ReadUsers([this](auto& manager) {
        manager.GetUser(PLAYER_FIELDS, {this, &Main::UserFieldsSuccess}, {this, &Main::UserFieldsFailed});
    });
}

void Main::ConnectionFailed()
{
    _connection = nullptr;
    Retry(&Main::ConnectFacebook);
}

void Main::UserFieldsSuccess()
{
    StopRetry();
    ReadUsers([this](auto& manager) {
        manager.GetFriends(FRIEND_FIELDS, {this, &Main::FriendsFieldsSuccess}, {this, &Main::FriendsFieldsFailed});
    });
}

void Main::UserFieldsFailed()
{
    Retry(&Main::ConnectionSuccess);
}

void Main::FriendsFieldsSuccess()
{
    StopRetry();
    ReadUsers([this](auto& manager) {
        manager.GetInvitableFriends(INVITABLE_FRIEND_FIELDS, {this, &Main::InvitableFriendsFieldsSuccess},
                                    {this, &Main::InvitableFriendsFieldsFailed});
    });
}

void Main::FriendsFieldsFailed()
{
    Retry(&Main::UserFieldsSuccess);
}

void Main::InvitableFriendsFieldsSuccess()
{
    StopRetry();
    _localeFile = FBUserInfo::User()->Locale().substr(0, 2) + ".xml";
    LoadLocale();
}

void Main::InvitableFriendsFieldsFailed()
{
    Retry(&Main::FriendsFieldsSuccess);
}

void Main::LoadLocale()
{
    LocaleManager::Instance().LoadLocaleXML(LinkNames::LOCALE_FOLDER_URL.Url() + _localeFile,
                                            {this, &Main::LocaleLoaded});
}

void Main::LocaleLoaded(const XmlElement* document)
{
    if (!document) {
        // The player's language falls back to English at once; English itself is asked for again after a while.
        if (std::exchange(_localeFile, "en.xml") == "en.xml")
            return Retry(&Main::LoadLocale);
        return LoadLocale();
    }
    StopRetry();
    const TextAsset gathering = LocaleManager::Instance().GetTextAsset(Strings::GATHERING_RESOURCES_TEXT);
    _loadingText->SetFormat(gathering.Format());
    _loadingText->SetText(gathering.Text());
    LoadGameData();
}

void Main::LoadGameData()
{
    BosswickCom::GameDataManager::Instance().GetGameData(FBUserInfo::User()->ID(), {this, &Main::GameData_Loaded},
                                                         {this, &Main::GameData_Failed});
}

void Main::GameData_Loaded()
{
    StopRetry();
    LoadAccount();
}

void Main::GameData_Failed()
{
    Retry(&Main::LoadGameData);
}

void Main::LoadAccount()
{
    AccountManager::Instance().GetAccountInfo(FBUserInfo::User()->ID(), {this, &Main::AccountSuccess},
                                              {this, &Main::AccountFailed});
}

void Main::AccountSuccess()
{
    StopRetry();
}

void Main::AccountFailed(AccountManager::Failure failure)
{
    // A player without an account is new; only a failed request is tried again.
    if (failure == AccountManager::Failure::RequestFailed)
        Retry(&Main::LoadAccount);
    else
        StopRetry();
}

template <class Read>
void Main::ReadUsers(const Read& read)
{
    if (DeviceType::isMobile())
        read(FBMobileUserManager::Instance());
    else
        read(FBUserManager::Instance());
}

void Main::Retry(void (Main::*step)())
{
    _loadingText->SetText(std::string(Strings::RETRY) + " ");
    StopRetry();
    _retry = New<CountDownTimer>(0, RECONNECT_TIME, _loadingText.Get(),
                                 CountDownTimer::CompleteCallback{this, [this, step] { (this->*step)(); }});
    _retry->start();
}

void Main::StopRetry()
{
    if (_retry)
        _retry->stop();
    _retry = nullptr;
}

} // namespace PurrweedBosswick
