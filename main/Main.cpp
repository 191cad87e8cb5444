/*
 * Runs the loading screen as a chain of asynchronous steps that ends in the first game screen. A
 * step's method sends a request and names two handlers: the success handler clears any countdown
 * and leads to the next request, the failure handler hands Retry the method that sent the failed
 * one. Where a success handler sends the next request itself, it doubles as that request's retry
 * point. The steps share the loading window, whose text box the countdown is given, and the
 * loading bar; both exist from init until ShowFirstScreen removes them, so init builds them before
 * it starts the sign-in.
 */
#include "main/Main.h"

#include "engine/Facebook/FBFields.h"
#include "engine/Facebook/FBMobileUserManager.h"
#include "engine/Facebook/FBPermissions.h"
#include "engine/Facebook/FBUserInfo.h"
#include "engine/Facebook/FBUserManager.h"
#include "engine/Helpers/FilterHelper.h"
#include "engine/Helpers/TextFieldHelper.h"
#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/LocaleManager/LocaleManager.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "engine/Mobile/InAppPurchases/PlayStoreIAB.h"
#include "engine/System/DeviceType.h"
#include "game/Audio/AudioConstants.h"
#include "game/LinkNames/LinkNames.h"
#include "game/Managers/BattleManager.h"
#include "game/Managers/GameDataManager.h"
#include "game/Managers/ScreenRequests.h"
#include "game/Screens/CharacterSelectScreen.h"
#include "game/Screens/GamePlayingScreen.h"
#include "game/Screens/JailScreen.h"
#include "game/Screens/ScreenChange.h"
#include "game/Strings/Strings.h"
#include "main/BuildSettings.h"
#include "platform/Billing/BillingService.h"
#include "platform/Core/Application.h"
#include "platform/Display/Stage.h"

#include <algorithm>

namespace PurrweedBosswick {

using namespace TidbitEngine;
using BosswickCom::AccountManager;
using BosswickCom::AudioConstants;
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

/// A sound's id, and the asset that it plays.
struct Sound
{
    std::string_view id;
    std::string_view asset;
};

constexpr Sound SONGS[] = {
    {AudioConstants::MOBSTER, "Mobster"},
    {AudioConstants::FIGHT_BREAKS_OUT, "FightBreaksOut"},
};

constexpr Sound EFFECTS[] = {
    {AudioConstants::LEVEL_UP, "LevelUpFx"},
    {AudioConstants::MENU_CLICK, "MenuSelectionClick"},
    {AudioConstants::PAGE_BTN_CLICK, "PagingBtnClick"},
    {AudioConstants::BUTTON_CLICK, "ButtonClick"},
    {AudioConstants::CLOSE_BUTTON_CLICK, "CloseButtonClick"},
    {AudioConstants::CONFIRM_BUTTON_CLICK, "ConfirmBtnClicked"},
    {AudioConstants::HELP_BUTTON_CLICK, "HelpButtonClick"},
    {AudioConstants::CAT_DEATH, "CatDeath"},
    {AudioConstants::HEAL_FX, "HealFX"},
    {AudioConstants::UPPER_CUT, "UpperCut"},
    {AudioConstants::HIGH_KICK, "HighKick"},
    {AudioConstants::ROUND_KICK, "RoundKick"},
    {AudioConstants::SPIN_KICK, "SpinKick"},
    {AudioConstants::COMBO_PUNCH, "ComboPunch"},
    {AudioConstants::GUN_SHOOTS, "GunShots"},
    {AudioConstants::BULLET_HIT, "BulletHit"},
    {AudioConstants::FIRE_BALL, "FireBallFX"},
    {AudioConstants::FIRE_BALL_BURST, "FireBallBurst"},
    {AudioConstants::GRENADE_EXPLOSION, "GrenadeExplosion"},
    {AudioConstants::POWER_UP, "PowerUpFX"},
    {AudioConstants::SHIELD_UP, "ShieldFX"},
    {AudioConstants::COLLECT_FX, "CollectShiny"},
    {AudioConstants::BUY_GOLDFISH_FX, "BuyGoldFishFX"},
    {AudioConstants::RAT_BITE, "RatBite"},
    {AudioConstants::GOBLIN_PUNCH, "GoblinPunch"},
    {AudioConstants::KNIGHT_SWING, "KnightSwing"},
    {AudioConstants::RAT_DEATH, "RatDeath"},
    {AudioConstants::GOBLIN_DEATH, "GoblinDeath"},
    {AudioConstants::KNIGHT_DEATH, "KnightDeath"},
    {AudioConstants::BOMBER_FLY_BY, "BomberFlyBy"},
    {AudioConstants::BOMB_WHISTLE, "BombWhistle"},
    {AudioConstants::BOMB_EXPLOSION, "BombExplosion"},
};

/// In English whatever the player's language, since no texts are loaded yet.
TextAsset ConnectingText()
{
    TextAsset text("Connecting to FaceBook", "", "", "");
    text.Format() = TextFieldHelper::SetFormat("Comic Sans MS", 30, "00CCFF", "Center", true, true);
    return text;
}

/// The file of the language that the locale begins with, such as "fr.xml" for "fr_CA". Anything but two letters
/// would make another address of the name, so it gets English.
std::string LocaleFile(std::string_view locale)
{
    // The substr is valid for an empty locale too, and a short one fails the size test: "" and "f"
    // both give "en.xml", as does "1_x" through the letter test. The letters' case is kept, so
    // "FR_ca" gives "FR.xml".
    const std::string_view language = locale.substr(0, 2);
    const bool isLanguage = language.size() == 2 && std::all_of(language.begin(), language.end(), [](char c) {
                                return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
                            });
    return std::string(isLanguage ? language : "en") + ".xml";
}

} // namespace

Main::Main()
{
    // The sign-in opens over the stage, and so over this sprite only once it is there.
    if (IsOnStage())
        init();
    else
        AddListener(Events::ADDED_TO_STAGE, {this, [this](Event& event) {
                                                 // Without this, each later return to the stage would
                                                 // run init again and build a second loading screen
                                                 // and sign-in.
                                                 event.RemoveThisListener();
                                                 init();
                                             }});
}

void Main::init()
{
    _background = AddChild(Clip::Create("BosswickBackground"));

    // A plain child: there is no screen yet to hold windows.
    _loadingWindow = AddChild(New<BosswickCom::LoadingWindow>(ConnectingText()));

    _logo = AddChild(Clip::Create("BosswickLogo"));
    // Small enough to end above the loading window's spinner.
    constexpr double LOGO_SCALE = 0.8;
    // Scaled before it is placed, because the position comes from the logo's own width and height:
    // a logo 300 wide goes 150 to the left of the stage's middle, and half its height down from
    // the top.
    _logo->SetScale(LOGO_SCALE);
    _logo->SetPosition(Stage::WIDTH / 2 - _logo->Width() / 2, _logo->Height() / 2);
    FilterHelper::dropShadowFilter(_logo);

    _loadingBar = Clip::Create("LoadingBarMC");
    // Width() and Height() without an object are this sprite's own, read while the bar is not yet
    // its child. The bar is set two of its own heights below the middle.
    _loadingBar->SetPosition(Width() / 2 - _loadingBar->Width() / 2, Height() / 2 + 2 * _loadingBar->Height());
    _loadingBar->Child("bar_mc").SetScaleX(0);
    AddChild(*_loadingBar);

    // The scene container has to be set before any screen is shown, and the sign-in comes last
    // because its failure can reach Retry at once, which writes to the loading window.
    LoadManagers();
    if (DeviceType::isMobile())
        SetupMobile();
    ConnectFacebook();
}

void Main::LoadManagers()
{
    LoadSounds();
    ScreenManager::setSceneContainer(*this);
    SharedObjectManager::Instance().setSharedObject(std::string(STORE_NAME));

    // The screens that the model asks for. Each waits for a transition that runs, so that none is lost.
    BosswickCom::ScreenRequests::Current().showMain =
        Callback<>::Unowned([] { BosswickCom::ScreenChange::RollOverWhenFree<BosswickCom::GamePlayingScreen>(); });
    BosswickCom::ScreenRequests::Current().showJail =
        Callback<>::Unowned([] { BosswickCom::ScreenChange::RollOverWhenFree<BosswickCom::JailScreen>(); });
}

void Main::LoadSounds()
{
    AudioManager& audio = AudioManager::Instance();
    // The arguments go in the reverse of the struct's order: {MOBSTER, "Mobster"} is registered as
    // addSong("Mobster", MOBSTER). Both fields have the same type, so a swap would still compile.
    for (const Sound& song : SONGS)
        audio.addSong(song.asset, song.id);
    for (const Sound& effect : EFFECTS)
        audio.addSoundFX(effect.asset, effect.id);
}

void Main::SetupMobile()
{
    if (Billing::BillingService::IsSupported()) {
        // A build with a broken key still lets the player in; only its store stays shut.
        try {
            PlayStoreIAB::Initialize(std::string(BuildSettings::STORE_KEY));
        } catch (const Error& error) {
            Application::Current().Warn(error.what());
        }
    }

    Stage& stage = Stage::Current();
    stage.SetScaleMode(ScaleMode::ExactFit);
    stage.SetFullScreen(true);

    // handleExit takes these three off again with the same owner and method, so a listener added
    // here needs its match there.
    Application& application = Application::Current();
    application.AddListener(Events::ACTIVATE, {this, &Main::handleActivate});
    application.AddListener(Events::DEACTIVATE, {this, &Main::handleDeactivate});
    application.AddListener(Events::KEY_DOWN, {this, &Main::handleKeys});
    application.SetKeepAwake(true);
}

void Main::ConnectFacebook()
{
    // Let go before the new sign-in is built, since an assignment alone would keep the old one
    // alive until New had returned. If New throws, the member stays null and the countdown starts.
    _connection = nullptr;
    try {
        _connection = New<ConnectToFacebook>(
            std::string(APP_VERSION), std::string(BuildSettings::APP_ID), APP_PERMISSIONS, Stage::Current(),
            Callback<>{this, &Main::ConnectionSuccess}, Callback<>{this, &Main::ConnectionFailed});
    } catch (const std::exception& error) {
        BosswickCom::ReportError("ConnectFacebook: ", error.what());
        Retry(&Main::ConnectFacebook);
    }
}

void Main::ConnectionSuccess()
{
    _connection = nullptr;
    // A success can arrive after ConnectionFailed has started a countdown. Stopping it keeps a
    // second sign-in from starting behind this one.
    StopRetry();
    ReadUsers([this](auto& manager) {
        manager.GetUser(PLAYER_FIELDS, {this, &Main::UserFieldsSuccess}, {this, &Main::UserFieldsFailed},
                        {this, &Main::ProgressHandler});
    });
}

void Main::ConnectionFailed()
{
    Retry(&Main::ConnectFacebook);
}

void Main::UserFieldsSuccess()
{
    StopRetry();
    ReadUsers([this](auto& manager) {
        manager.GetFriends(FRIEND_FIELDS, {this, &Main::FriendsFieldsSuccess}, {this, &Main::FriendsFieldsFailed},
                           {this, &Main::ProgressHandler});
    });
}

// Names the method that asked for the player's fields, not the one that signs in, so only the read
// is repeated.
void Main::UserFieldsFailed()
{
    Retry(&Main::ConnectionSuccess);
}

void Main::FriendsFieldsSuccess()
{
    StopRetry();
    ReadUsers([this](auto& manager) {
        manager.GetInvitableFriends(INVITABLE_FRIEND_FIELDS, {this, &Main::InvitableFriendsFieldsSuccess},
                                    {this, &Main::InvitableFriendsFieldsFailed}, {this, &Main::ProgressHandler});
    });
}

void Main::FriendsFieldsFailed()
{
    Retry(&Main::UserFieldsSuccess);
}

void Main::InvitableFriendsFieldsSuccess()
{
    StopRetry();
    // Chosen here and not in LoadLocale, so that the English fallback set by LocaleLoaded survives
    // a retry. The player's locale has been read by now, two steps earlier.
    _localeFile = LocaleFile(FBUserInfo::User()->Locale());
    LoadLocale();
}

void Main::InvitableFriendsFieldsFailed()
{
    Retry(&Main::FriendsFieldsSuccess);
}

void Main::ProgressHandler(double progress)
{
    // The three reads share the bar, so it follows the current read and not the loading as a
    // whole: 0.5 shows it at half its width.
    _loadingBar->Child("bar_mc").SetScaleX(progress);
}

void Main::LoadLocale()
{
    LocaleManager::Instance().LoadLocaleXML(LinkNames::LOCALE_FOLDER_URL.Url() + _localeFile,
                                            {this, &Main::LocaleLoaded});
}

void Main::LocaleLoaded(const XmlElement* document)
{
    // The exchange returns the old name and stores "en.xml". For "fr.xml" the first failure
    // compares "fr.xml", so English is loaded at once; a second failure compares "en.xml" and
    // starts the countdown, after which LoadLocale asks for English again.
    if (!document) {
        // The player's language falls back to English at once; English itself is asked for again after a while.
        if (std::exchange(_localeFile, "en.xml") == "en.xml")
            return Retry(&Main::LoadLocale);
        return LoadLocale();
    }
    StopRetry();
    const TextAsset gathering = LocaleManager::Instance().GetTextAsset(Strings::GATHERING_RESOURCES_TEXT);
    _loadingWindow->SetFormat(gathering.Format());
    _loadingWindow->SetText(gathering.Text());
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
    ShowMainScreen();
}

void Main::AccountFailed(AccountManager::Failure failure)
{
    // A player without an account is new; only a failed request is tried again.
    if (failure == AccountManager::Failure::RequestFailed)
        Retry(&Main::LoadAccount);
    else
        ShowCharacterSelection();
}

void Main::ShowMainScreen()
{
    // The jail screen counts down to the leave time: a record without one cannot hold the player.
    const std::optional<BosswickCom::Jailobject>& jail = AccountManager::Instance().Account()->Jail();
    // The optional is tested before it is read. A player whose record says jailed but has no leave
    // time gets the playing screen.
    if (jail && jail->IsInJail() && jail->LeaveTime())
        ShowFirstScreen<BosswickCom::JailScreen>(&Main::ShowMainScreen);
    else
        ShowFirstScreen<BosswickCom::GamePlayingScreen>(&Main::ShowMainScreen);
}

void Main::ShowCharacterSelection()
{
    ShowFirstScreen<BosswickCom::CharacterSelectScreen>(&Main::ShowCharacterSelection);
}

// Each caller passes itself as the step to repeat, so a screen that throws while being built or
// shown is built anew after the countdown.
template <class Screen>
void Main::ShowFirstScreen(void (Main::*again)())
{
    StopRetry();
    try {
        ScreenManager::Instance().changeScene(*New<Screen>());
    } catch (const std::exception& error) {
        // The loading screen stays, for the countdown.
        BosswickCom::ReportError("AccountInfo_Complete: ", error.what());
        return Retry(again);
    }
    // Only reached once the new screen is in place. The exchange empties each member while its
    // temporary keeps the child alive through RemoveChild. From here on the four members are null,
    // so Retry and ProgressHandler, which use them, must not run again.
    RemoveChild(*std::exchange(_background, nullptr));
    RemoveChild(*_loadingWindow);
    std::exchange(_loadingWindow, nullptr)->Remove();
    RemoveChild(*std::exchange(_logo, nullptr));
    RemoveChild(*std::exchange(_loadingBar, nullptr));
}

void Main::handleActivate()
{
    AudioManager::Instance().ResumeSong();
    Application::Current().SetKeepAwake(true);
}

void Main::handleDeactivate()
{
    AudioManager::Instance().PauseSong();
    Application::Current().SetKeepAwake(false);
}

void Main::handleKeys(Event& event)
{
    // Back and Home share one path out. Search and Menu are held back from their default action,
    // and other keys keep theirs.
    switch (event.As<KeyEvent>().key) {
    case Key::Back:
    case Key::Home: return handleExit();
    case Key::Search:
    case Key::Menu: return event.PreventDefault();
    default: return;
    }
}

void Main::handleExit()
{
    if (Billing::BillingService::IsSupported())
        Billing::BillingService::Current().Stop();

    // The fight is lost by leaving it. The host lets the report leave before the program ends.
    const BosswickCom::BattleManager& battle = BosswickCom::BattleManager::Instance();
    if (battle.Mode() == BosswickCom::BattleManager::BATTLE_COP_MODE && battle.ActiveCop())
        AccountManager::Instance().JailAccount(std::to_string(battle.ActiveCop()->ID()));

    Application& application = Application::Current();
    // Taken off before Exit, so that neither a deactivation nor another key press during the
    // shutdown comes back into these handlers.
    application.RemoveListener(Events::ACTIVATE, {this, &Main::handleActivate});
    application.RemoveListener(Events::DEACTIVATE, {this, &Main::handleDeactivate});
    application.RemoveListener(Events::KEY_DOWN, {this, &Main::handleKeys});
    application.Exit();
}

// The two managers are different types, so the caller passes a generic lambda that is compiled for
// both. Whatever it calls must exist in both and accept the same arguments.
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
    _loadingWindow->SetText(std::string(Strings::RETRY) + " ");
    // One countdown at a time: a failure that follows another replaces the running timer, so the
    // step is not run twice. The step is kept as a member pointer and called on this sprite when
    // the countdown completes.
    StopRetry();
    _retry = New<CountDownTimer>(0, RECONNECT_TIME, &_loadingWindow->TextBox(),
                                 CountDownTimer::CompleteCallback{this, [this, step] { (this->*step)(); }});
    _retry->start();
}

// Does nothing without a countdown, so success handlers can call it unconditionally. The timer is
// stopped before it is let go, in case another holder keeps it alive.
void Main::StopRetry()
{
    if (_retry)
        _retry->stop();
    _retry = nullptr;
}

} // namespace PurrweedBosswick
