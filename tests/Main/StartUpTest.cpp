#include "tests/Support/CannedGameTest.h"
#include "tests/Support/StandInRunTest.h"

#include "engine/Facebook/FBUserInfo.h"
#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/BattleManager.h"
#include "game/Managers/CopsManager.h"
#include "game/Objects/Reply.h"
#include "game/Screens/BattleScreen.h"
#include "game/Screens/CharacterSelectScreen.h"
#include "game/Screens/GamePlayingScreen.h"
#include "game/Screens/JailScreen.h"
#include "game/Windows/CopRiskWindow.h"
#include "game/Windows/WindowManager.h"
#include "main/Main.h"
#include "platform/Billing/BillingService.h"
#include "platform/Core/Application.h"
#include "platform/Core/Configuration.h"
#include "platform/Data/Json.h"
#include "platform/Display/StageView.h"
#include "platform/Net/Url.h"
#include "platform/Text/TextField.h"

#include <fstream>

namespace {

using namespace Tests;
using namespace TidbitEngine;
using BosswickCom::AccountManager;
using BosswickCom::GamePlayingScreen;
using testing::ElementsAre;
using testing::IsEmpty;

// Meant for the time when the loading screen is up, since the field is looked up by the plain name
// "tf".
std::string LoadingText()
{
    return Cast<TextField>(*Platform::StageView().Find("tf")).Text();
}

template <class Screen>
bool IsShowing()
{
    // With no current scene the cast gives null, so the answer is false and not an error.
    return dynamic_cast<Screen*>(ScreenManager::Instance().CurrentScene());
}

/// The loading screen's parts.
bool ShowsLoading()
{
    // One part is enough for true, so expecting false means that all four are gone.
    const Platform::StageView shown;
    return shown.Shows("BosswickBackground") || shown.Shows("LoadingWindow") || shown.Shows("BosswickLogo") ||
           shown.Shows("LoadingBarMC");
}

// Launch only adds Main to the stage. A test that wants a second run calls StartRun first and then
// Launch again.
struct StartUpTest : StandInRunTest
{
    void Launch()
    {
        TheStage().AddChild(New<PurrweedBosswick::Main>());
        Host().Wait(0);
    }

    /// Chooses the first cat and names it.
    void CreateCharacter(std::string_view name)
    {
        ClickOn("WantedPoster");
        // The name is typed only after the click on the poster has had time to take effect. The
        // longer wait after Enter covers the creation and the change of screen, because callers
        // check the town at once.
        Host().Wait(500);
        Host().Send(Input::Text{std::string(name)});
        Host().Send(Input::KeyDown{Key::Enter});
        Host().Wait(1000);
    }
};

TEST_F(StartUpTest, SignsInAndReadsThePlayerAndBothListsOfFriends)
{
    Launch();
    EXPECT_EQ(LoadingText(), "Connecting to FaceBook");
    EXPECT_TRUE(ShowsLoading());
    ClickOn("signInBtn");
    Host().Wait(0);
    EXPECT_EQ(FBUserInfo::User()->Name(), "Tom Tabby");
    // The two counts differ, so lists that were swapped would be noticed.
    EXPECT_EQ(FBUserInfo::Friends().size(), 9U);
    EXPECT_EQ(FBUserInfo::Non_App_Friends().size(), 16U);
}

TEST_F(StartUpTest, ANewPlayerMakesACharacterAndALaterStartGoesStraightToTheTown)
{
    Launch();
    ClickOn("signInBtn");
    Host().Wait(0);
    const std::vector<std::string> paths = TakePaths();
    const auto after = std::find(paths.begin(), paths.end(), "GET /FaceBook/PurrweedBosswick/LocaleXML/en.xml");
    // Has to stop the test: if the text file was never asked for, after + 1 would lie beyond the
    // end of the list.
    ASSERT_NE(after, paths.end());
    EXPECT_THAT(std::vector(after + 1, paths.end()),
                ElementsAre("GET /php/PurrweedBosswick/GetGameData.php", "GET /php/PurrweedBosswick/AccountInfo.php"));
    ASSERT_TRUE(IsShowing<BosswickCom::CharacterSelectScreen>());
    EXPECT_FALSE(ShowsLoading());

    CreateCharacter("Whiskers");
    ASSERT_TRUE(IsShowing<GamePlayingScreen>());
    EXPECT_EQ(AccountManager::Instance().Account()->Name(), "Whiskers");

    // No sign-in click follows this time: the second run relies on the sign-in and the character
    // kept from the first.
    StartRun();
    Launch();
    EXPECT_TRUE(IsShowing<GamePlayingScreen>());
    EXPECT_FALSE(ScreenManager::Instance().InTransition()) << "The first screen comes without a transition.";
    EXPECT_EQ(ScreenManager::Instance().getSceneContainer().ChildCount(), 1U) << "The loading screen has gone.";
}

TEST_F(StartUpTest, BackDuringAFightAgainstTheCopsOnAMobileDeviceJailsThePlayerWhoNextStartsInJail)
{
    // The first run only makes a character. The second is started as a mobile device, where the
    // Back key ends the game.
    Launch();
    ClickOn("signInBtn");
    Host().Wait(0);
    CreateCharacter("Whiskers");

    StartRun(true);
    Launch();
    ASSERT_TRUE(IsShowing<GamePlayingScreen>());
    // The window is created directly, so the fight does not depend on the town offering one.
    BosswickCom::WindowManager::Instance().CreateWindow(
        *New<BosswickCom::CopRiskWindow>(BosswickCom::CopsManager::Instance().Cops().front(), 10));
    Host().Wait(600);
    ClickOn("attackBtn");
    Host().Wait(1500);
    ASSERT_TRUE(IsShowing<BosswickCom::BattleScreen>());
    Host().Send(Input::KeyDown{Key::Back});
    EXPECT_TRUE(Application::Current().HasExited());
    // The game has already exited, but its jail request still has to reach the server; without
    // this wait the next run could find the player free.
    Host().Wait(0);

    StartRun();
    Launch();
    EXPECT_TRUE(IsShowing<BosswickCom::JailScreen>());
    EXPECT_FALSE(ScreenManager::Instance().InTransition()) << "The first screen comes without a transition.";
    // Must hold before the next line, which reads through the jail entry.
    ASSERT_TRUE(AccountManager::Instance().Account()->Jail());
    EXPECT_TRUE(AccountManager::Instance().Account()->Jail()->LeaveTime());
}

TEST_F(StartUpTest, TheSoundSettingsOutliveTheRun)
{
    Launch();
    SharedObjectManager::Instance().setData(AudioManager::IS_SONG_MUTE, true);
    StartRun();
    Launch();
    EXPECT_EQ(SharedObjectManager::Instance().getData(AudioManager::IS_SONG_MUTE), Value(true));
}

/// Start-up on a network that the test answers, with a sign-in kept from an earlier run.
struct CannedStartUpTest : CannedGameTest
{
    // The game is already launched when a test body begins; tests that loop over cases launch
    // again for each one.
    CannedStartUpTest() { Launch(); }

    void Launch(bool isMobile = false)
    {
        Hosts::HeadlessSettings settings = network.Settings();
        settings.isMobile = isMobile;
        Restart(settings);
        // Requests left from an earlier launch are dropped, so Open and Answer deal only with the
        // new one.
        network.open.clear();
        Configuration::Current().serverAddress = std::string(SERVER);
        Configuration::Current().socialAddress = std::string(SERVER);
        // Written after the restart, as it goes into the new host's data directory, and before
        // Main is added, which needs it to skip the sign-in page. The stream is a temporary, so
        // the file is closed at the end of this statement.
        std::ofstream(Host().DataDir() / "social-sign-in.json")
            << Json::Write(Record{{"network", std::string(SERVER)}, {"userID", "7"}, {"accessToken", "t"}});
        TheStage().AddChild(New<PurrweedBosswick::Main>());
        Host().Wait(0);
    }

    /// The paths of the requests that wait for an answer, with the fields that they ask for.
    std::vector<std::string> Open()
    {
        // A request for SERVER + "/graph/me?fields=id" is listed as "/graph/me id", and one
        // without fields as its path alone. The cut by length takes for granted that every address
        // begins with SERVER.
        std::vector<std::string> paths;
        for (const auto& [transfer, request] : network.open) {
            const std::string fields = Url::DecodeForm(Url::Query(request.url))["fields"].ToText();
            paths.push_back(std::string(Url::WithoutQuery(request.url).substr(SERVER.size())) +
                            (fields.empty() ? "" : " " + fields));
        }
        return paths;
    }

    // Two steps make a connection: the check of the kept token, then the permissions, for which an
    // empty list is enough.
    void Connect()
    {
        Answer("/graph/me", R"({"id": "7"})");
        Answer("/graph/me/permissions", R"({"data": []})");
    }

    /// Signs in and reads the player, who has that locale, and their friends.
    void ReadPlayer(std::string_view locale = "en_US")
    {
        // "/graph/me" is answered twice, first inside Connect for the id alone and here for the
        // whole profile. Each further read is asked for only once the one before it is answered,
        // so these lines cannot change places.
        Connect();
        Answer("/graph/me",
               Json::Write(
                   Record{{"id", "7"}, {"first_name", "Ann"}, {"last_name", "Lee"}, {"locale", std::string(locale)}}));
        Answer("/graph/me/friends", R"({"data": []})");
        Answer("/graph/me/invitable_friends", R"({"data": []})");
    }

    // The content shows up as the loading text, which lets tests tell that the file was read.
    static constexpr std::string_view TEXTS =
        "<texts><locale><textasset id=\"GatheringResourcesText\"><content>Loading the town</content></textasset>"
        "</locale></texts>";
    // The server's time is 12:00 on the 7th, so the leave time of 12:30 used in the jail case is
    // still ahead.
    static constexpr std::string_view GAME_DATA =
        R"({"LotteryInfo": [{"jackpotAmt": 100, "entryFee": 5, "drawDate": "Friday", "pastWinner": "Al",
                             "totalEntries": 3}],
            "ServerTime": [{"Date": "2026-05-07 12:00:00", "days": 31, "today": 7}]})";

    /// Up to the account, which is asked for and not yet answered.
    void LoadUpToTheAccount()
    {
        ReadPlayer();
        Answer("/FaceBook/PurrweedBosswick/LocaleXML/en.xml", TEXTS);
        Answer("GetGameData.php", GAME_DATA);
    }

    /// Waits out the countdown of a retry, and tells what was asked for again.
    std::vector<std::string> RetryAfterCountdown()
    {
        // Call this right after the failure, as it expects the full 15 seconds: 14 pass and leave
        // 0:01, then the last one ends the countdown. The result can be empty when the retried
        // step needs no request.
        EXPECT_EQ(LoadingText(), "Reconnecting in  0:15");
        Host().Wait(14'000);
        EXPECT_EQ(LoadingText(), "Reconnecting in  0:01");
        EXPECT_THAT(Open(), IsEmpty()) << "Nothing before the countdown ends.";
        Host().Wait(1'000);
        return Open();
    }
};

TEST_F(CannedStartUpTest, AFailedReadIsRepeatedAloneAfterEachCountdown)
{
    Connect();
    Answer("/graph/me", R"({"id": "7", "first_name": "Ann", "last_name": "Lee"})");
    // Three rounds show that the countdown starts from 15 seconds each time, and that neither the
    // connection nor the player is read again.
    for (int failure = 0; failure < 3; ++failure) {
        ASSERT_THAT(Open(), ElementsAre("/graph/me/friends id,first_name,last_name"));
        Answer("/graph/me/friends", "", 500);
        EXPECT_THAT(RetryAfterCountdown(), ElementsAre("/graph/me/friends id,first_name,last_name"));
    }
    Answer("/graph/me/friends", R"({"data": [{"id": "1001", "first_name": "Biscuit"}]})");
    EXPECT_THAT(Open(), ElementsAre("/graph/me/invitable_friends id,first_name,last_name,picture.type(square)"));
    EXPECT_EQ(FBUserInfo::Friends().size(), 1U) << "A failed read leaves no rows.";
}

TEST_F(CannedStartUpTest, EachReadThatFailsIsRepeatedAloneAndStartUpGoesOn)
{
    // Listed in the order in which start-up asks for them, which the inner loop depends on.
    const std::pair<std::string_view, std::string_view> reads[] = {
        {"/graph/me", R"({"id": "7", "first_name": "Ann", "last_name": "Lee"})"},
        {"/graph/me/friends", R"({"data": []})"},
        {"/graph/me/invitable_friends", R"({"data": []})"},
    };
    for (const auto& [failing, reply] : reads) {
        Launch();
        Connect();
        for (const auto& [read, answer] : reads) {
            // When the friends are the failing read, the player is answered, the friends get a 500
            // and wait out the countdown, then are answered, and the invitable friends follow as
            // usual.
            if (read == failing) {
                Answer(read, "", 500);
                const std::vector<std::string> again = RetryAfterCountdown();
                ASSERT_EQ(again.size(), 1U) << failing;
                // The added space ends the path, so "/graph/me" does not also match
                // "/graph/me/friends".
                EXPECT_TRUE(again[0].starts_with(std::string(failing) + " ")) << again[0];
            }
            Answer(read, answer);
        }
        // None of the replies names a locale, so the English file comes next.
        EXPECT_THAT(Open(), ElementsAre("/FaceBook/PurrweedBosswick/LocaleXML/en.xml")) << failing;
    }
}

TEST_F(CannedStartUpTest, AConnectionGivenUpOnGoesOnWithNothingWhenItsAnswerComesAfterTheNextHasBegun)
{
    // Its kept token still good, or no longer: a sign-in page would reach nobody.
    for (const std::string_view late : {R"({"id": "7"})", R"({"error": {"message": "The token has expired."}})"}) {
        Launch();
        // Ten seconds without an answer end the attempt and begin the countdown. When its 15
        // seconds are over a second connection starts, while the first request is still open,
        // hence two equal entries.
        Host().Wait(10'000);
        EXPECT_EQ(LoadingText(), "Reconnecting in  0:15");
        Host().Wait(15'000);
        ASSERT_THAT(Open(), ElementsAre("/graph/me id", "/graph/me id"));

        Answer("/graph/me", late);
        // The late answer uses up one request and starts nothing; the game goes on only through
        // the connection made next.
        EXPECT_THAT(Open(), ElementsAre("/graph/me id")) << late;
        EXPECT_FALSE(Shows("signInBtn")) << late;
        Connect();
        EXPECT_THAT(Open(), ElementsAre("/graph/me id,first_name,last_name,locale,currency")) << late;
    }
}

TEST_F(CannedStartUpTest, AConnectionThatSucceedsDuringItsCountdownStopsIt)
{
    // Ten seconds until the attempt is given up and three of the countdown: 15 - 3 leaves 0:12.
    Host().Wait(13'000);
    EXPECT_EQ(LoadingText(), "Reconnecting in  0:12");
    Connect();
    EXPECT_THAT(Open(), ElementsAre("/graph/me id,first_name,last_name,locale,currency"));
    // Longer than the 12 seconds that were left, so a countdown still running would have ended and
    // connected again.
    Host().Wait(20'000);
    EXPECT_THAT(Open(), ElementsAre("/graph/me id,first_name,last_name,locale,currency"))
        << "The countdown has stopped, and no new connection begins.";
    EXPECT_EQ(LoadingText(), "Reconnecting in  0:12");
}

TEST_F(CannedStartUpTest, TheBarFollowsThePicturesOfTheInvitableFriends)
{
    Connect();
    Answer("/graph/me", R"({"id": "7", "first_name": "Ann", "last_name": "Lee"})");
    Answer("/graph/me/friends", R"({"data": []})");
    // The picture's address points at the canned server, so the test decides when each one is
    // answered.
    const auto friendWithPicture = [](std::string_view id) {
        return Record{
            {"id", std::string(id)},
            {"picture", Record{{"data", Record{{"url", std::string(SERVER) + "/" + std::string(id) + ".png"}}}}}};
    };
    Answer("/graph/me/invitable_friends",
           Json::Write(Record{{"data", List{friendWithPicture("1"), friendWithPicture("2")}}}));
    const DisplayObject& bar = *Platform::StageView().Find("bar_mc");
    EXPECT_EQ(bar.ScaleX(), 0);
    // A picture that cannot be loaded counts as done too: one of two moves the bar to 0.5, both to
    // 1, and start-up does not wait for a retry.
    Answer("/1.png", "", 404);
    EXPECT_EQ(bar.ScaleX(), 0.5);
    Answer("/2.png", "", 404);
    EXPECT_EQ(bar.ScaleX(), 1);
    EXPECT_THAT(Open(), ElementsAre("/FaceBook/PurrweedBosswick/LocaleXML/en.xml"));
}

TEST_F(CannedStartUpTest, TheTextsAreInThePlayersLanguageOrElseInEnglish)
{
    // The language is the part before the underscore, so "fr_CA" gives "fr". A single letter, a
    // part with a digit or one with path signs gives English, and so does an empty locale.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"fr_CA", "fr.xml"}, {"de", "de.xml"},    {"", "en.xml"},
        {"x", "en.xml"},     {"./_CA", "en.xml"}, {"1a_AA", "en.xml"},
    };
    for (const auto& [locale, file] : cases) {
        Launch();
        ReadPlayer(locale);
        EXPECT_THAT(Open(), ElementsAre("/FaceBook/PurrweedBosswick/LocaleXML/" + std::string(file))) << locale;
    }

    // "de_AT" first asks for de.xml; its refusal leads to the English file without the countdown
    // that a failure of the English file brings.
    Launch();
    ReadPlayer("de_AT");
    Refuse("/FaceBook/PurrweedBosswick/LocaleXML/de.xml");
    EXPECT_THAT(Open(), ElementsAre("/FaceBook/PurrweedBosswick/LocaleXML/en.xml")) << "At once.";
    Answer("/FaceBook/PurrweedBosswick/LocaleXML/en.xml", TEXTS);
    EXPECT_EQ(LoadingText(), "Loading the town");
    EXPECT_THAT(Open(), ElementsAre("/php/PurrweedBosswick/GetGameData.php"));
}

TEST_F(CannedStartUpTest, EachLaterStepThatFailsIsRunAgainAfterTheCountdown)
{
    struct Case
    {
        std::string_view failing;
        std::string_view answer;
    };
    // In the order of start-up, because each case answers the entries before its own to reach the
    // step that fails.
    const Case cases[] = {
        {"/FaceBook/PurrweedBosswick/LocaleXML/en.xml", TEXTS},
        {"GetGameData.php", GAME_DATA},
        {"AccountInfo.php", R"({"Account": []})"},
    };
    for (const Case& step : cases) {
        Launch();
        ReadPlayer();
        // For the account this answers the texts and the game data, then stops; for the texts it
        // answers nothing.
        for (const Case& before : cases) {
            if (before.failing == step.failing)
                break;
            Answer(before.failing, before.answer);
        }
        Refuse(step.failing);
        // Takes away the reports of the refusal, which are not what this test compares.
        TakeReports();
        const std::vector<std::string> again = RetryAfterCountdown();
        ASSERT_EQ(again.size(), 1U) << step.failing;
        // Only the end is compared, as two of the steps are listed without their directory.
        EXPECT_TRUE(again[0].ends_with(step.failing)) << again[0];
        Answer(step.failing, step.answer);
    }
    // Looks at the last launch, whose account step was answered in the end: an empty account leads
    // to character selection.
    EXPECT_TRUE(IsShowing<BosswickCom::CharacterSelectScreen>());
}

/// The account reply, in jail with that leave time, or none.
std::string Jailed(std::string reply, std::string_view leaveTime)
{
    // Both replacements work on the function's own copy of the reply. With "null" as the leave
    // time the second one puts back the same text, which gives a jailed account without a time to
    // leave.
    for (const auto& [free, jailed] : {std::pair<std::string, std::string>{R"("isInJail":0)", R"("isInJail":1)"},
                                       {R"("leaveTime":null)", R"("leaveTime":)" + std::string(leaveTime)}}) {
        const auto at = reply.find(free);
        // Without this check a changed account reply would stay free, and the jail cases would
        // test the wrong thing.
        if (at == std::string::npos)
            throw Error("The account has no jail row.");
        reply.replace(at, free.size(), jailed);
    }
    return reply;
}

TEST_F(CannedStartUpTest, AnAccountLeadsToTheTownOrTheJailAndNoneToCharacterSelection)
{
    const std::pair<std::string, std::string_view> cases[] = {
        {AccountReply(), "GamePlayingScreen"},
        {R"({"Account": null})", "CharacterSelectScreen"},
        {Jailed(AccountReply(), R"("2026-05-07 12:30:00")"), "JailScreen"},
        // The jail screen counts down to a leave time: without one, the town.
        {Jailed(AccountReply(), "null"), "GamePlayingScreen"},
    };
    for (const auto& [reply, screen] : cases) {
        Launch();
        LoadUpToTheAccount();
        EXPECT_EQ(LoadingText(), "Loading the town");
        Answer("AccountInfo.php", reply);
        const auto* shown = dynamic_cast<const DisplayObject*>(ScreenManager::Instance().CurrentScene());
        // Also catches a start-up that reached no screen at all, before the name is read through
        // the pointer.
        ASSERT_TRUE(shown) << reply;
        EXPECT_EQ(shown->ClassName(), screen) << reply;
        EXPECT_FALSE(ShowsLoading());
        EXPECT_FALSE(ScreenManager::Instance().InTransition());
    }
}

/// A check of the town's entry that fails for as long as the flag is set.
bool isEntryBroken = false;

// The entry takes a plain function, so the flag that steers it lives outside the test. With the
// flag off it says that nothing is due, and the town opens as usual.
bool BrokenEntryIsDue()
{
    if (isEntryBroken)
        throw Error("The entry check broke.");
    return false;
}

// Fills the entry's second place; the check beside it never returns true.
void OpenNothing() {}

TEST_F(CannedStartUpTest, AFirstScreenThatCannotBeBuiltIsBuiltAgainAfterTheCountdown)
{
    isEntryBroken = true;
    // Has to be in place before the account is answered, since that answer builds the town.
    GamePlayingScreen::Entries()[0] = {&BrokenEntryIsDue, &OpenNothing};
    LoadUpToTheAccount();
    Answer("AccountInfo.php", AccountReply());
    // The error ends in a report and not in a crash: the loading screen stays and no half-built
    // scene is left as the current one.
    EXPECT_THAT(TakeReports(), ElementsAre("AccountInfo_Complete: The entry check broke."));
    EXPECT_TRUE(ShowsLoading());
    EXPECT_FALSE(ScreenManager::Instance().CurrentScene());

    isEntryBroken = false;
    // Nothing is asked for again, because the account has already been read and only the building
    // of the screen is repeated.
    EXPECT_THAT(RetryAfterCountdown(), IsEmpty());
    EXPECT_TRUE(IsShowing<GamePlayingScreen>());
    EXPECT_FALSE(ShowsLoading());
}

/// The same, on a mobile device.
struct MobileStartUpTest : CannedStartUpTest
{
    // The base has already launched once off a mobile device; this launch replaces that one.
    MobileStartUpTest() { Launch(true); }

    static bool HasExited() { return Application::Current().HasExited(); }
    void Press(Key key) { Host().Send(Input::KeyDown{key}); }
};

TEST_F(MobileStartUpTest, TheBackAndHomeKeysEndTheGameAndAFightAgainstTheCopsIsLostFirst)
{
    for (const Key key : {Key::Back, Key::Home}) {
        // Each key needs a fresh launch, as the one before has ended the application.
        Launch(true);
        EXPECT_TRUE(Billing::BillingService::Current().IsRunning());
        // Puts the account in place directly, so the fight can begin without playing start-up to
        // its end.
        LoadAccount();
        const auto cop = New<BosswickCom::Cop>(BosswickCom::Row(Json::Parse(R"({"id": 4})")), nullptr);
        BosswickCom::BattleManager::Instance().GetCopBattleData("100001", cop, 250, nullptr, nullptr);
        Press(key);
        EXPECT_TRUE(HasExited());
        // The request was sent although the game has exited, and it carries the id of the cop made
        // above.
        EXPECT_EQ(Sent("JailAccount.php"), (Record{{"id", "100001"}, {"copId", "4"}, {"token", "tok"}}));
        EXPECT_FALSE(Billing::BillingService::Current().IsRunning());
    }

    Launch(true);
    Press(Key::Back);
    EXPECT_TRUE(HasExited());
    EXPECT_FALSE(IsOpen("JailAccount.php")) << "Without a fight against the cops.";
}

TEST_F(MobileStartUpTest, TheSearchAndMenuKeysChangeNothing)
{
    // Taken after the launch, so the requests that start-up already has open do not count as a
    // change.
    const std::vector<std::string> before = Open();
    for (const Key key : {Key::Search, Key::Menu})
        Press(key);
    EXPECT_FALSE(HasExited());
    EXPECT_EQ(Open(), before);
    EXPECT_EQ(LoadingText(), "Connecting to FaceBook");
}

TEST_F(MobileStartUpTest, TheSongPausesInTheBackgroundAndStartsAgainOnReturn)
{
    EXPECT_TRUE(Host().Device().isKeptAwake);
    AudioManager::Instance().playSong(BosswickCom::AudioConstants::MOBSTER);
    // A reference, so the checks below see later changes. Its first entry is the channel that
    // began first and its last the newest.
    const auto& channels = Host().Audio().channels;
    ASSERT_EQ(channels.size(), 1U);
    EXPECT_EQ(channels.begin()->second.sound, "Mobster");

    Host().Send(Input::Deactivate{});
    EXPECT_TRUE(channels.begin()->second.isStopped);
    EXPECT_FALSE(Host().Device().isKeptAwake);

    Host().Send(Input::Activate{});
    // The song starts again on a second channel; the stopped one stays in the list, so there are
    // two.
    ASSERT_EQ(channels.size(), 2U);
    EXPECT_EQ(channels.rbegin()->second.sound, "Mobster");
    EXPECT_FALSE(channels.rbegin()->second.isStopped);
    EXPECT_TRUE(Host().Device().isKeptAwake);
}

// The same keys and background signals as on a mobile device, but the fixture's own launch is not
// mobile, so the game keeps running and the song keeps playing.
TEST_F(CannedStartUpTest, OffAMobileDeviceTheKeysAndTheBackgroundAreLeftAlone)
{
    EXPECT_FALSE(Billing::BillingService::Current().IsRunning());
    EXPECT_FALSE(Host().Device().isKeptAwake);
    AudioManager::Instance().playSong(BosswickCom::AudioConstants::MOBSTER);
    Host().Send(Input::KeyDown{Key::Back});
    Host().Send(Input::Deactivate{});
    EXPECT_FALSE(Application::Current().HasExited());
    EXPECT_FALSE(Host().Audio().channels.begin()->second.isStopped);
}

} // namespace
