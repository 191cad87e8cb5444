/*
 * Follows the sign-in from the first attempt to the one callback that tells its outcome, on the
 * desktop, on mobile and on the web. Making a ConnectToFacebook starts the attempt, and dropping
 * the last reference lets it go, so the tests hold it as long as they want an answer. A kept
 * sign-in is checked with the network first, and the sign-in page opens when there is none or it
 * is refused. The time-out tests use a canned network, so that an answer can come late or not at
 * all; the web tests script the page instead.
 */
#include "tests/Support/CannedHttp.h"
#include "tests/Support/ScriptedPage.h"
#include "tests/Support/StandInRunTest.h"
#include "tests/Support/TestServer.h"

#include "engine/Facebook/ConnectToFacebook.h"
#include "engine/Facebook/FBConnect.h"
#include "engine/Facebook/FBPermissions.h"
#include "platform/Core/Configuration.h"
#include "platform/Data/Json.h"
#include "platform/Display/StageView.h"
#include "platform/Text/TextField.h"

#include <fstream>

namespace {

using namespace TidbitEngine;
using namespace Tests;
using testing::ElementsAre;
using testing::HasSubstr;

// The order matters to the web test, which expects the scope "user_friends,public_profile".
const std::vector<std::string> PERMISSIONS{std::string(FBPermissions::USER_FRIENDS),
                                           std::string(FBPermissions::PUBLIC_PROFILE)};

struct SocialConnectTest : StandInRunTest
{
    void Connect()
    {
        connection = New<ConnectToFacebook>("2.6", "4217301866025913", PERMISSIONS, TheStage(), Note("success"),
                                            Note("failure"));
    }

    std::filesystem::path KeptFile() const { return DataDir() / "social-sign-in.json"; }

    // Gives an empty text when there is no file, since a stream that failed to open has nothing to
    // read.
    std::string KeptText() const
    {
        std::ifstream file(KeptFile());
        return {std::istreambuf_iterator<char>(file), {}};
    }

    Ref<ConnectToFacebook> connection;
};

TEST_F(SocialConnectTest, TheDesktopSignsInOnceAndThenGoesStraightToThePermissions)
{
    Connect();
    Host().Wait(0);
    // With nothing kept there is nothing to check, so the page opens without a request.
    EXPECT_THAT(TakePaths(), testing::IsEmpty());
    ASSERT_TRUE(Shows("signInBtn"));
    EXPECT_TRUE(Shows("\"Sign in to play\""));

    ClickOn("signInBtn");
    Host().Wait(0);
    EXPECT_EQ(Trail(), "success");
    EXPECT_FALSE(Shows("signInBtn"));
    EXPECT_THAT(TakePaths(), ElementsAre("POST /social/signin"));

    // Only the player may read the kept token. The network keeps it only as a digest, and no log shows it, or the
    // test would fail on the line.
    const std::string kept = KeptText();
    const std::string token = Json::Parse(kept)["accessToken"].ToText();
    EXPECT_EQ(token.size(), 32U);
    std::ifstream database(DataDir() / "standin.sqlite", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(database), {}).find(token), std::string::npos);
    EXPECT_EQ(std::filesystem::status(KeptFile()).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    connection = nullptr;
    // The network is restarted as well as the game, so the sign-in must have been stored on both
    // sides to be accepted again.
    RestartStandIn();
    StartRun();
    Connect();
    Host().Wait(0);
    EXPECT_EQ(Trail(), "success");
    EXPECT_THAT(TakePaths(), ElementsAre("GET /graph/me", "GET /graph/me/permissions"));
    EXPECT_FALSE(Shows("signInBtn"));
}

TEST_F(SocialConnectTest, AStaleTokenLeadsToTheLoginAndAGivingUpToTheRetry)
{
    Connect();
    Host().Wait(0);
    ClickOn("signInBtn");
    Host().Wait(0);
    Trail();
    connection = nullptr;

    // Another token of the same form, which the network never gave out.
    std::string kept = KeptText();
    const std::string token = Json::Parse(kept)["accessToken"].ToText();
    kept.replace(kept.find(token), token.size(), std::string(token.size(), 'a'));
    // The temporary stream is closed at the end of this statement, so the whole file is on disk
    // before the next run reads it.
    std::ofstream(KeptFile()) << kept;

    StartRun();
    Connect();
    Host().Wait(0);
    // The refused token ends the check at its first request: the permissions are not read, and the
    // login opens instead of a failure being told.
    EXPECT_THAT(TakePaths(), ElementsAre("GET /graph/me"));
    ASSERT_TRUE(Shows("signInBtn"));
    EXPECT_EQ(Trail(), "");

    // A login that the player leaves open never times out.
    Host().Wait(60'000);
    EXPECT_EQ(Trail(), "");
    ClickOn("cancelBtn");
    Host().Wait(0);
    EXPECT_EQ(Trail(), "failure");
    EXPECT_FALSE(Shows("signInBtn"));
}

TEST_F(SocialConnectTest, ADeclinedPermissionFailsOnceAndTheNextAttemptAsksAgain)
{
    Connect();
    Host().Wait(0);
    // Takes back a permission before signing in. The sign-in still succeeds, because a fresh login
    // does not read the permissions; the refusal shows only when the next run checks the kept one.
    ClickOn("box");
    ClickOn("signInBtn");
    Host().Wait(0);
    EXPECT_EQ(Trail(), "success");
    connection = nullptr;

    StartRun();
    Connect();
    Host().Wait(0);
    EXPECT_EQ(Trail(), "failure");
    // The sign-out is what makes a retry useful: without it the next attempt would find the same
    // sign-in and fail on the same permission.
    EXPECT_THAT(TakePaths(), ElementsAre("GET /graph/me", "GET /graph/me/permissions", "POST /social/signout"));
    EXPECT_FALSE(Shows("signInBtn"));

    // Start-up's retry: the player may now grant what they declined.
    Connect();
    Host().Wait(0);
    ASSERT_TRUE(Shows("signInBtn"));
    ClickOn("signInBtn");
    Host().Wait(0);
    EXPECT_EQ(Trail(), "success");
}

TEST_F(SocialConnectTest, ANetworkThatIsDownFailsTheSignInOnThePageAndTheGameStaysPlayable)
{
    Configuration::Current().socialAddress = TestServer::DeadUrl();
    Connect();
    Host().Wait(0);
    ClickOn("signInBtn");
    Host().Wait(0);
    // A failed request leaves the page open with its error, so the player can try again; the
    // failure is told only when they cancel.
    EXPECT_TRUE(Shows("signInBtn"));
    EXPECT_THAT(Cast<TextField>(*Platform::StageView().Find("errorTf")).Text(), HasSubstr("Could not sign in"));
    ClickOn("cancelBtn");
    Host().Wait(0);
    EXPECT_EQ(Trail(), "failure");
}

TEST_F(SocialConnectTest, TheMobileSignInIsAWebViewOverTheWholeStage)
{
    StartRun(true);
    Connect();
    Host().Wait(0);
    auto* webView = Platform::StageView().Find("WebView");
    ASSERT_NE(webView, nullptr);
    EXPECT_EQ(webView->Bounds(), Stage::AREA);
    EXPECT_FALSE(Shows("backdrop")) << "A web view is a page of its own, which dims nothing.";

    ClickOn("signInBtn");
    Host().Wait(0);
    EXPECT_EQ(Trail(), "success");
    EXPECT_EQ(Platform::StageView().Find("WebView"), nullptr);
    connection = nullptr;

    // The sign-in kept by the web view serves the next mobile run, which needs no page.
    StartRun(true);
    Connect();
    Host().Wait(0);
    EXPECT_EQ(Trail(), "success");
    EXPECT_THAT(TakePaths(), ElementsAre("GET /graph/me", "GET /graph/me/permissions"));
}

struct SocialPageTest : StandInRunTest
{
    // The base class is constructed before the page, so the run that uses the page can only be
    // started here, in the body.
    SocialPageTest() { StartRun(false, &page); }

    // The number is the one that the call to the page carried as its last argument, 1 for the
    // first login. Left without a result, the answer means that nobody was signed in.
    void Answer(int number, const Value& result = Value(), const Value& failure = Value())
    {
        page.exposed.at("socialAnswer")({number, result, failure});
        Host().Wait(0);
    }

    ScriptedPage page;
    std::vector<std::string> notices;
};

TEST_F(SocialPageTest, TheWebAlwaysLogsInFirstAndTheTimeOutNeverRunsDuringTheLogin)
{
    const auto connection =
        New<ConnectToFacebook>("2.6", "42", PERMISSIONS, TheStage(), Note("success"), Note("failure"));
    // There has been no Wait yet: both calls are made while the connection is being constructed.
    EXPECT_THAT(page.calls,
                ElementsAre(R"(BosswickSocial.init["42",{"status":false,"xfbml":true,"cookie":true,"version":"2.6"}])",
                            R"(BosswickSocial.login[{"scope":"user_friends,public_profile"},1])"));
    // Three times the 10 s after which an unanswered check times out, yet nothing is told while
    // the login is open.
    Host().Wait(30'000);
    EXPECT_EQ(Trail(), "");
    Answer(1, Record{{"accessToken", "t"}, {"userID", "7"}});
    EXPECT_EQ(Trail(), "success");
    // The page's answer is taken as it is, without asking the network again.
    EXPECT_THAT(TakePaths(), testing::IsEmpty());
}

TEST_F(SocialPageTest, TheNoticesOfEachEndInOrderWithTheirExactTypes)
{
    std::vector<std::string> types;
    const auto record = FacebookCallback::Unowned([&](const FacebookGraphAPIEvent& event) {
        types.push_back(event.Type() + (event.data.IsNone() ? "" : " " + event.data.ToText()));
    });
    const auto connect = New<FBConnect>("2.6", "42", PERMISSIONS, record);
    Answer(1);
    EXPECT_THAT(types, ElementsAre("FacebookGraphAPIEventINIT", "FacebookGraphAPIEventFINISH_INIT",
                                   "FacebookGraphAPIEventNOT_CONNECTED"));
}

TEST_F(SocialPageTest, AnErrorInsideTheInitialisationFailsBeforeTheFacadeIsMade)
{
    // Makes the page's init throw. The error then takes the place of FINISH_INIT, and no login
    // follows.
    page.refused.insert("BosswickSocial.init");
    std::vector<std::string> types;
    // The notices arrive during construction, before connect has a value, so a handler must not
    // rely on it.
    const auto connect =
        New<FBConnect>("2.6", "42", PERMISSIONS, FacebookCallback::Unowned([&](const FacebookGraphAPIEvent& event) {
                           types.push_back(event.Type() + " " + event.data.ToText());
                       }));
    // INIT carries no data, and this handler adds the space regardless, hence the blank at its
    // end.
    EXPECT_THAT(types, ElementsAre("FacebookGraphAPIEventINIT ",
                                   "FacebookGraphAPIEventERROR The page has no BosswickSocial.init."));

    // The result is dropped at once, which is enough here because the failure is told inside the
    // constructor.
    New<ConnectToFacebook>("2.6", "42", PERMISSIONS, TheStage(), Note("success"), Note("failure"));
    EXPECT_EQ(Trail(), "failure");
    Host().Wait(20'000);
    EXPECT_EQ(Trail(), "") << "No time-out follows the error.";
}

// Starts with a sign-in already kept, so an attempt begins by asking /graph/me and then hangs
// until the test answers.
struct SocialTimeOutTest : RunTest
{
    SocialTimeOutTest()
    {
        Restart(network.Settings());
        Configuration::Current().socialAddress = "http://127.0.0.1:9";
        std::ofstream(Host().DataDir() / "social-sign-in.json")
            << R"({"network":"this machine","userID":"7","accessToken":"t"})";
    }

    void Answer(std::string_view path, const std::string& body)
    {
        // Also proves that the request was made, since an answer to a path that nobody asked for
        // fails the test.
        ASSERT_TRUE(network.Answer(path, {200, body}));
        Host().Wait(0);
    }

    CannedHttp network;
};

TEST_F(SocialTimeOutTest, AnAnswerAfterTheTimeOutStillSignsInOnce)
{
    const auto connection =
        New<ConnectToFacebook>("2.6", "42", PERMISSIONS, TheStage(), Note("success"), Note("failure"));
    // Together with the 1 ms below this pins the limit to exactly 10,000 ms.
    Host().Wait(9'999);
    EXPECT_EQ(Trail(), "");
    Host().Wait(1);
    EXPECT_EQ(Trail(), "failure");

    // The id is that of the kept sign-in, so even this late the attempt goes on to the
    // permissions.
    Answer("/graph/me", R"({"id": "7"})");
    Host().Wait(10'000);
    EXPECT_EQ(Trail(), "") << "The permissions read has a time-out of its own, but the failure has been told.";
    // There is no row for public_profile, and the sign-in still succeeds: a missing row does not
    // count as declined.
    Answer("/graph/me/permissions", R"({"data": [{"permission": "user_friends", "status": "granted"}]})");
    EXPECT_EQ(Trail(), "success");
}

TEST_F(SocialTimeOutTest, AnAttemptLetGoAfterItsTimeOutGoesAtOnceAndOpensNothingLater)
{
    auto connection = New<ConnectToFacebook>("2.6", "42", PERMISSIONS, TheStage(), Note("success"), Note("failure"));
    Host().Wait(10'000);
    EXPECT_EQ(Trail(), "failure");
    // Watches the attempt without holding it, to show that the open request does not keep it alive
    // either.
    const Weak<ConnectToFacebook> attempt(connection.Get());
    connection = nullptr;
    Host().Wait(0);
    EXPECT_FALSE(attempt) << "Its answer may never come.";

    // An id other than the kept 7 would open the sign-in page if the attempt were still there, as
    // the next test shows.
    Answer("/graph/me", R"({"id": "8"})");
    EXPECT_FALSE(Shows("signInBtn"));
    EXPECT_EQ(Trail(), "");
}

TEST_F(SocialTimeOutTest, ThePageOfAnAttemptLetGoLeavesWithTheNextAttempt)
{
    // The kept sign-in is answered late, and as another's, so the timed-out attempt goes on to the sign-in page.
    auto connection = New<ConnectToFacebook>("2.6", "42", PERMISSIONS, TheStage(), Note("success"), Note("failure"));
    Host().Wait(10'000);
    Answer("/graph/me", R"({"id": "8"})");
    EXPECT_TRUE(Shows("signInBtn"));

    // As start-up retries: the attempt is let go, and the next one made.
    connection = nullptr;
    // The reference was cleared first because an assignment alone would construct this attempt
    // while the old one was still alive.
    connection = New<ConnectToFacebook>("2.6", "42", PERMISSIONS, TheStage(), Note("success"), Note("failure"));
    Answer("/graph/me", R"({"id": "7"})");
    Answer("/graph/me/permissions", R"({"data": [{"permission": "user_friends", "status": "granted"}]})");
    // The failure belongs to the first attempt and the success to the second; the first one's page
    // has gone without a word.
    EXPECT_EQ(Trail(), "failure success");
    EXPECT_FALSE(Shows("signInBtn"));
}

TEST_F(SocialTimeOutTest, TheTimeOutHasItsOwnText)
{
    std::vector<std::string> types;
    const auto connect =
        New<FBConnect>("2.6", "42", PERMISSIONS, FacebookCallback::Unowned([&](const FacebookGraphAPIEvent& event) {
                           types.push_back(event.Type() + " " + event.data.ToText());
                       }));
    Host().Wait(10'000);
    // The time-out comes in place of FINISH_INIT, so INIT is the only notice before it.
    EXPECT_THAT(types, ElementsAre("FacebookGraphAPIEventINIT ",
                                   "FacebookGraphAPIEventTIME_OUT Not sure why it keeps timing out"));
}

TEST_F(SocialTimeOutTest, OneDeclinedRowAmongOthersFails)
{
    const auto connection =
        New<ConnectToFacebook>("2.6", "42", PERMISSIONS, TheStage(), Note("success"), Note("failure"));
    // The granted row comes first on purpose: an attempt that stopped at it would report success.
    Answer("/graph/me", R"({"id": "7"})");
    Answer("/graph/me/permissions", R"({"data": [{"permission": "public_profile", "status": "granted"},
                                                 {"permission": "user_friends", "status": "declined"}]})");
    EXPECT_EQ(Trail(), "failure");
}

} // namespace
