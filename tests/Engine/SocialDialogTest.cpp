#include "tests/Support/ScriptedPage.h"
#include "tests/Support/StandInRunTest.h"

#include "engine/Facebook/ConnectToFacebook.h"
#include "engine/Facebook/FBMethods.h"
#include "engine/Facebook/FBMobileMethods.h"
#include "platform/Data/Json.h"
#include "platform/Data/Texts.h"
#include "platform/Display/StageView.h"

namespace {

using namespace TidbitEngine;
using namespace Tests;
using testing::ElementsAre;
using testing::HasSubstr;

struct SocialDialogTest : StandInRunTest
{
    // Writes the ids in the order received, so the trail shows both who was asked and in what
    // order. The callback captures the fixture and must not outlive it.
    RecipientsCallback OnRecipients()
    {
        return RecipientsCallback::Unowned(
            [this](const std::vector<std::string>& ids) { Write("to[" + Join(ids, ',') + "]"); });
    }

    DialogFailureCallback OnFailure()
    {
        return DialogFailureCallback::Unowned([this](const Value& error) { Write("failure[" + error.ToText() + "]"); });
    }
};

TEST_F(SocialDialogTest, OnTheDesktopOnlyRequestsGoOutAndTheOthersOpenNothing)
{
    SignIn(false);
    // The ids are out of order on purpose: a sorted list would give 1001,1002,1003 and fail the
    // check.
    FBMethods::SendRequests({"1003", "1001", "1002"}, "PurrweedBosswick", "Tom Tabby sent you a gift", std::nullopt,
                            OnRecipients(), OnFailure());
    Host().Wait(0);
    EXPECT_EQ(Trail(), "to[1003,1001,1002]") << "In the caller's order.";
    EXPECT_THAT(TakePaths(), ElementsAre("GET /graph/apprequests"));

    FBMethods::InviteFriends({"100101"}, "Purrweed Bosswick", "Come play", std::nullopt, OnRecipients());
    FBMethods::PostToWall("PurrweedBosswick", "I reached level 2", "Lvl 2", "", "", Note("posted"));
    FBMethods::PayRequest("stamp 2 1", "og/OGGoldfish.html", Note<const Value&>("paid"));
    // A wait of 60'000 instead of 0 also catches an answer that comes late.
    Host().Wait(60'000);
    EXPECT_EQ(Trail(), "");
    EXPECT_THAT(TakePaths(), testing::IsEmpty());
    EXPECT_FALSE(Shows("acceptBtn"));
}

TEST_F(SocialDialogTest, AMobileDialogOpensInAWebViewAndAnswersWithWhatTheNetworkDid)
{
    StartRun(true);
    // The run has started but nobody has signed in, so the call has to pass quietly with no web
    // view.
    FBMobileMethods::InviteFriends({"100101"}, "Purrweed Bosswick", "Come play", std::nullopt, OnRecipients());
    Host().Wait(0);
    EXPECT_FALSE(Shows("WebView")) << "No stage has been handed in yet.";

    SignIn(true);
    FBMobileMethods::InviteFriends({"100101", "100102"}, "Purrweed Bosswick",
                                   "Come play Purrweed Bosswick with me and join my squad", std::nullopt,
                                   OnRecipients(), OnFailure());
    Host().Wait(0);
    ASSERT_TRUE(Shows("WebView"));
    // A name in inner quotes is looked up as displayed text, while a bare name such as WebView is
    // an object.
    EXPECT_TRUE(Shows("\"Come play Purrweed Bosswick with me and join my squad\""));
    EXPECT_TRUE(Shows("\"To 2 friends\""));
    ClickOn("acceptBtn");
    Host().Wait(0);
    EXPECT_EQ(Trail(), "to[100101,100102]");
    EXPECT_THAT(TakePaths(), ElementsAre("POST /social/dialog/apprequests"));
    EXPECT_FALSE(Shows("WebView"));

    FBMobileMethods::PostToWall("PurrweedBosswick", "I reached level 2", "Lvl 2", "", "", Note("posted"), OnFailure());
    Host().Wait(0);
    ClickOn("cancelBtn");
    Host().Wait(0);
    // Closing the dialog runs the failure callback alone; "posted" would show here if success had
    // run too.
    EXPECT_EQ(Trail(), "failure[The player closed the dialog.]");
    EXPECT_FALSE(Shows("WebView"));

    // A second dialog takes the place of the first, whose callbacks it replaced.
    FBMobileMethods::InviteFriends({"100101"}, "Purrweed Bosswick", "First", std::nullopt, OnRecipients());
    Host().Wait(0);
    FBMobileMethods::PostToWall("PurrweedBosswick", "Second", "", "", "", Note("posted"));
    Host().Wait(0);
    EXPECT_TRUE(Shows("\"PurrweedBosswick: Second\""));
    EXPECT_FALSE(Shows("\"First\""));
    ClickOn("acceptBtn");
    Host().Wait(0);
    // Had the replaced invitation been answered as well, the trail would also hold "to[100101]".
    EXPECT_EQ(Trail(), "posted");
    EXPECT_FALSE(Shows("WebView"));

    // The id 2001 is not among the player's friends, who run from 1001 to 1009, so even an
    // accepted dialog ends in a failure.
    FBMobileMethods::SendRequests({"2001"}, "PurrweedBosswick", "A stranger", std::nullopt, OnRecipients(),
                                  OnFailure());
    Host().Wait(0);
    ClickOn("acceptBtn");
    Host().Wait(0);
    EXPECT_THAT(Trail(), HasSubstr("failure[")) << "The network asks nobody who is not the player's friend.";
}

struct SocialPageDialogTest : RunTest
{
    SocialPageDialogTest() { Restart({.page = &page}); }

    /// Answers the latest dialog.
    void Answer(const Value& answer)
    {
        // The page matches an answer to a question by number, and the first question is number 1.
        // The counter steps once for each answer, not for each dialog, so it keeps pace only while
        // every question gets one answer.
        page.exposed.at("socialAnswer")({++answered, answer});
        Host().Wait(0);
    }

    DialogFailureCallback OnFailure()
    {
        return DialogFailureCallback::Unowned([this](const Value& error) { Write("failure[" + error.ToText() + "]"); });
    }

    ScriptedPage page;
    int answered = 0;
};

TEST_F(SocialPageDialogTest, TheWebOpensEachDialogInThePageAndReadsItsAnswer)
{
    const auto onRecipients = RecipientsCallback::Unowned(
        [this](const std::vector<std::string>& ids) { Write("to" + std::to_string(ids.size())); });
    FBMethods::SendRequests({"1", "2", "3"}, "T", "M", std::vector<std::string>{"9"}, onRecipients, OnFailure());
    // The recipients are joined into one comma-separated string, while the excluded ids stay a
    // list. The closing 1 is the question number that the answer must carry.
    EXPECT_EQ(page.calls.back(), R"(BosswickSocial.ui[{"title":"T","to":"1,2,3","message":"M",)"
                                 R"("data":"AppRequestTracking","excludeIds":["9"],"method":"apprequests",)"
                                 R"("display":"iframe"},1])");
    Answer(Record{{"to", List{"1", "2", "3"}}});
    EXPECT_EQ(Trail(), "to3");

    // Each row pairs an answer with its trail: a bare string in "to" counts as one recipient, an
    // answer without "to" gives an empty list, an error reaches the failure callback, and null
    // calls nobody.
    const std::pair<Value, std::string> answers[] = {
        {Record{{"to", "1"}}, "to1"},
        {Record{{"request", "5"}}, "to0"},
        {Record{{"error", "cancelled"}}, "failure[cancelled]"},
        {Value(nullptr), ""},
    };
    for (const auto& [answer, trail] : answers) {
        FBMethods::InviteFriends({"1"}, "T", "M", std::nullopt, onRecipients, OnFailure());
        Answer(answer);
        EXPECT_EQ(Trail(), trail) << Json::Write(answer);
    }

    // The answer of a dialog that a second one replaced goes to the second's callbacks, and only once.
    FBMethods::PostToWall("N", "D", "C", "P", "L", Note("first"));
    // With two dialogs open, the first answer carries the replaced dialog's number and still
    // writes "second"; the next one finds no callback left to run.
    FBMethods::PostToWall("N", "D", "C", "P", "L", Note("second"));
    Answer(Record{{"post_id", "1"}});
    Answer(Record{{"post_id", "2"}});
    EXPECT_EQ(Trail(), "second");

    FBMethods::PayRequest(
        "r", "og", Callback<const Value&>::Unowned([this](const Value& answer) { Write(answer["status"].ToText()); }),
        nullptr, "EUR");
    EXPECT_THAT(page.calls.back(), HasSubstr(R"("test_currency":"EUR","method":"pay"})"));
    Answer(Record{{"status", "completed"}, {"payment_id", "7"}});
    EXPECT_EQ(Trail(), "completed");

    // Opening these may fail without a word.
    page.refused.insert("BosswickSocial.ui");
    // The page now refuses the call. These two must return without throwing, whereas the wall post
    // below lets the error through.
    FBMethods::InviteFriends({"1"}, "T", "M", std::nullopt, onRecipients);
    FBMethods::SendNotification("7", "You have mail", "https://example.org");
    EXPECT_EQ(ErrorOf([] { FBMethods::PostToWall("N"); }), "The page has no BosswickSocial.ui.");
}

} // namespace
