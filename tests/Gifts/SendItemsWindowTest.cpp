/*
 * Drives the window for sending gifts to friends through the pointer, as a player would, and
 * checks what shows, which sounds play, what is sent to InsertMail.php and which dialog the web
 * page is asked to open. The fixture starts the host again with a scripted page, then sets up the
 * account, friends and cats. A test first puts rows into MailManager, then opens the window, picks
 * cards, sends, and answers or refuses the request. Reads such as TakeDialogs empty what they
 * return, so the order of the checks matters.
 */
#include "GiftsFixture.h"
#include "tests/Support/Street.h"

#include "tests/Support/CannedGameTest.h"
#include "tests/Support/ScriptedPage.h"

#include "engine/Facebook/FBUserInfo.h"
#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/CatsManager.h"
#include "game/Managers/MailManager.h"
#include "game/Screens/GameScreen.h"
#include "game/Windows/WindowManager.h"
#include "platform/Core/Configuration.h"
#include "platform/Data/Json.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The gift window on canned replies in a web page: Tom Tabby with the friends 1001 to 1003 who play, and the friends
/// and items that each test puts on offer.
struct SendItemsWindowTest : CannedGameTest, GiftsView
{
    SendItemsWindowTest()
    {
        // The page is a member of this struct and so does not exist yet while the base fixture is
        // built. The host has to be started again here, with the canned network kept and the page
        // added.
        Hosts::HeadlessSettings settings = network.Settings();
        settings.page = &page;
        Restart(settings);
        Platform::Configuration::Current().serverAddress = std::string(SERVER);
        LoadTexts({{"SquadMembersText", "Your squad"},
                   {"SendText", "Send"},
                   {"ItemsText", "Gifts"},
                   {"NameFormat", "Name"},
                   {"STAText", "STA"},
                   {"LoadingText", "Loading"},
                   {"SipOfMilkText", "Sip of Milk"},
                   {"SaucerOfCreamText", "Saucer of Cream"},
                   {"TunaTonicText", "Tuna Tonic"}});
        LoadAccount();
        FBUserInfo::User(New<FBUser>("100001", "Tom", "Tabby"));
        FBUserInfo::Friends({New<FBUser>("1001", "Biscuit", "Whiskers"), New<FBUser>("1002", "Marmalade", "Paws"),
                             New<FBUser>("1003", "Pepper", "Tails")});
        // The cats that a friend row can point to. A row with another number, such as 77, gives a
        // card without a picture.
        for (const int cat : {1, 2, 3})
            CatsManager::Instance().AddCat(Record{{"id", cat}});
        SharedObjectManager::Instance().setSharedObject("PurrweedBosswick");
        AudioManager& audio = AudioManager::Instance();
        // Sounds() answers with the names given here, so a test compares with "ButtonClick" and
        // not with the constant.
        audio.addSoundFX("ButtonClick", AudioConstants::BUTTON_CLICK);
        audio.addSoundFX("CloseButtonClick", AudioConstants::CLOSE_BUTTON_CLICK);
        audio.addSoundFX("PagingBtnClick", AudioConstants::PAGE_BTN_CLICK);
        ScreenManager::setSceneContainer(*TheStage().AddChild(New<Sprite>()));
        ScreenManager::Instance().changeScene(*New<Street>());
    }

    // The rows go in as given. The window sorts them by name itself, so a test may offer them in
    // another order to show that.
    static void OfferFriends(const std::vector<Record>& rows)
    {
        for (const Record& row : rows)
            MailManager::Instance().AddMailableFriend(row);
    }

    /// Friends "f01", "f02", ... named "Cat 01", ... in that order of names.
    static void OfferFriends(int count)
    {
        // Counting down offers the friends in reverse, so a page that begins with f01 shows that
        // the window has sorted them.
        for (int n = count; n >= 1; --n) {
            std::string number = std::to_string(n);
            // Names are compared as text, where "Cat 10" would come before "Cat 2". With the zero,
            // 2 becomes "02", and text order is number order up to 99.
            if (number.size() < 2)
                number.insert(0, 1, '0');
            MailManager::Instance().AddMailableFriend(FriendRow("f" + number, "Cat " + number, 1));
        }
    }

    // The items are the same potion but for the id, so tests tell them apart by id alone. The
    // window selects the item with id "1" when it opens; without that id there is no gift to send.
    static void OfferItems(const std::vector<std::string>& ids)
    {
        for (const std::string& id : ids)
            MailManager::Instance().AddMailItems(
                Record{{"id", id}, {"itemNameID", "SipOfMilkText"}, {"type", "Potion"}, {"amount", 10}});
    }

    // Friends and items have to be on offer before this is called. The caller gets a reference of
    // its own, which keeps the window object alive after the manager removes it, until the caller
    // lets go.
    Ref<SendItemsWindow> OpenWindow()
    {
        auto window = New<SendItemsWindow>();
        WindowManager::Instance().CreateWindow(*window);
        // Half a second passes on the host before a test touches the window.
        Host().Wait(500);
        return window;
    }

    // Clicks the middle of the card as it lies on the stage, so the friend must be on the page
    // that shows. Turning pages is left to the test.
    void Pick(std::string_view friendId)
    {
        Host().Click(Card(friendId).DisObject().BoundsIn(TheStage()).Center());
        // Gives the host a turn to act on the click before the test looks at the result.
        Host().Wait(0);
    }

    // Presses the button even when nothing can be sent. Whether a request went out is for the test
    // to check with IsOpen.
    void Send()
    {
        ClickOn("sendBtn");
        Host().Wait(0);
    }

    /// The dialogs that the page was asked to open since the last call.
    std::vector<std::string> TakeDialogs()
    {
        std::vector<std::string> dialogs;
        // The exchange empties the page's list before the loop runs, so calls that are not dialogs
        // are dropped as well. The returned list lives until the loop ends.
        for (const std::string& call : std::exchange(page.calls, {}))
            if (call.starts_with("BosswickSocial.ui"))
                dialogs.push_back(call);
        return dialogs;
    }
    // Uses up the dialogs it finds: asked twice after one gift, it says true and then false.
    bool NoticeWent() { return !TakeDialogs().empty(); }

    /// The parameters of the open gift, which the test then answers with these friends on offer.
    Record AnswerSend(const std::vector<Record>& friendsLeft)
    {
        // The parameters are taken while the request is still open; the reply comes after.
        Record sent = Sent("InsertMail.php");
        Answer("InsertMail.php",
               Json::Write(Record{{"MailableFriends", List(friendsLeft.begin(), friendsLeft.end())}}));
        return sent;
    }

    // Tests read the recorded calls here, and add to refused to make a kind of call fail. The host
    // is given the address, not a copy.
    ScriptedPage page;
};

TEST_F(SendItemsWindowTest, FriendsRunByNameAndItemOneIsTheGiftAmongAtMostFourRows)
{
    // Offered as Pepper, Biscuit, Marmalade and expected as Biscuit, Marmalade, Pepper, whose ids
    // happen to run 1001, 1002, 1003.
    OfferFriends({FriendRow("1003", "Pepper", 1), FriendRow("1001", "Biscuit", 2), FriendRow("1002", "Marmalade", 77)});
    // Sorted as text, the ids run 1, 10, 2, 3, 4, and the fifth finds no room. Item 1 alone has
    // the milk text, so that name further down can come from no other row.
    for (const std::string id : {"2", "10", "1", "3", "4"})
        MailManager::Instance().AddMailItems(Record{{"id", id},
                                                    {"itemNameID", id == "1" ? "SipOfMilkText" : "TunaTonicText"},
                                                    {"type", "Potion"},
                                                    {"amount", 10}});
    OpenWindow();
    EXPECT_TRUE(Shows("\"Your squad\""));
    EXPECT_TRUE(Shows("\"Gifts\""));
    EXPECT_TRUE(Shows("\"Send\""));
    EXPECT_EQ(Counter(), "0/50");

    EXPECT_THAT(Shown(Friends()), ElementsAre("1001", "1002", "1003"));
    EXPECT_FALSE(HasPager());
    // Marmalade's cat is not in the catalogue: her card holds the frame and the empty backdrop only.
    EXPECT_EQ(Cast<Sprite>(Card("1002").DisObject()).Children().size(), 2U);
    EXPECT_EQ(Cast<Sprite>(Card("1001").DisObject()).Children().size(), 3U);

    EXPECT_THAT(Shown(Items()), ElementsAre("1", "10", "2", "3")) << "As text, and four rows with no pager.";
    const auto rows = Items().CurrentPageObjects();
    // Item 1 must be both marked and glowing, and the other three rows neither.
    for (const auto& row : rows) {
        EXPECT_EQ(IsMarked(*row), row->ID() == "1") << row->ID();
        EXPECT_EQ(IsGlowing(*row), row->ID() == "1") << row->ID();
    }
    EXPECT_TRUE(Shows("\"Sip of Milk\""));
    EXPECT_TRUE(Shows("\"STA 10\""));

    // Hovering lights a card, and leaving puts it out.
    Host().Hover(Card("1003").DisObject().BoundsIn(TheStage()).Center());
    Host().Wait(0);
    EXPECT_TRUE(IsGlowing(Card("1003")));
    // A point in the corner of the stage, away from the card.
    Host().Hover({5, 5});
    Host().Wait(0);
    EXPECT_FALSE(IsGlowing(Card("1003")));

    ClickOn("closeBtn");
    EXPECT_EQ(Sounds(), "CloseButtonClick");
    EXPECT_EQ(WindowManager::Instance().OpenCount(), 0U);
}

TEST_F(SendItemsWindowTest, TheGiftGoesToTheFriendsInTheOrderPickedAndTheyHearOfIt)
{
    OfferFriends({FriendRow("1001", "Biscuit", 1), FriendRow("1002", "Marmalade", 2), FriendRow("1003", "Pepper", 3)});
    // Item 2 is offered first, yet item 1 must be the one that is sent below.
    OfferItems({"2", "1"});
    OpenWindow();

    Send();
    EXPECT_EQ(Sounds(), "") << "Nobody is chosen.";
    EXPECT_FALSE(IsOpen("InsertMail.php"));

    // The repeated click neither adds a third friend nor takes the first away, and 1003 keeps its
    // first place in receiver_ids.
    Pick("1003");
    Pick("1001");
    Pick("1003");
    EXPECT_EQ(Counter(), "2/50") << "A second click on a chosen friend changes nothing.";
    EXPECT_TRUE(IsMarked(Card("1003")));
    EXPECT_TRUE(IsGlowing(Card("1003"))) << "A chosen card keeps its glow.";
    EXPECT_FALSE(IsMarked(Card("1002")));

    Send();
    EXPECT_EQ(Sounds(), "ButtonClick");
    EXPECT_TRUE(IsLoading());
    // receiver_ids follows the order of the clicks, while friendsIds names all three friends, last
    // first, whether chosen or not. The reply leaves only 1002 on offer, and the window must show
    // that at once.
    EXPECT_EQ(AnswerSend({FriendRow("1002", "Marmalade", 2)}), (Record{{"id", "100001"},
                                                                       {"receiver_ids", "1003,1001"},
                                                                       {"friendsIds", "1003,1002,1001"},
                                                                       {"item_id", "1"},
                                                                       {"token", "tok"}}));
    EXPECT_FALSE(IsLoading());
    EXPECT_THAT(Shown(Friends()), ElementsAre("1002"));
    EXPECT_FALSE(IsMarked(Card("1002")));
    EXPECT_EQ(Counter(), "0/50");
    // The dialog goes to the same receivers as the request, and its message joins the player's
    // name and the gift's text.
    EXPECT_THAT(TakeDialogs(), ElementsAre(HasSubstr(R"([{"title":"PurrweedBosswick","to":"1003,1001",)"
                                                     R"("message":"Tom Tabby sent you Sip of Milk",)"
                                                     R"("data":"AppRequestTracking","method":"apprequests",)"
                                                     R"("display":"iframe"})")));
    EXPECT_THAT(TakeReports(), IsEmpty());

    // The window is back to choosing, with the gift still selected.
    Pick("1002");
    Send();
    // Sent leaves the request open, so it can be asked twice.
    EXPECT_EQ(Sent("InsertMail.php")["receiver_ids"], Value("1002"));
    EXPECT_EQ(Sent("InsertMail.php")["item_id"], Value("1"));
}

TEST_F(SendItemsWindowTest, WithoutItemOneNothingIsSelectedAndSendDoesNothing)
{
    OfferFriends({FriendRow("1001", "Biscuit", 1)});
    // Neither id may be taken for item 1. The 10 also shows that the id is compared whole, since
    // it begins with a 1.
    OfferItems({"2", "10"});
    OpenWindow();
    for (const auto& row : Items().CurrentPageObjects())
        EXPECT_FALSE(IsMarked(*row) || IsGlowing(*row)) << row->ID();
    Pick("1001");
    EXPECT_EQ(Counter(), "1/50");
    // A friend is chosen but no gift is, so the press must end before the sound and the request.
    Send();
    EXPECT_EQ(Sounds(), "");
    EXPECT_FALSE(IsOpen("InsertMail.php"));
    EXPECT_FALSE(IsLoading());
}

TEST_F(SendItemsWindowTest, FiftyAreChosenAtMostAndASendFromTheLastPageReturnsToPageOne)
{
    OfferFriends(4);
    OfferItems({"1"});
    const Ref<SendItemsWindow> first = OpenWindow();
    EXPECT_FALSE(HasPager()) << "Four friends fit one page.";
    // Removed directly and not with closeBtn, so no close sound is left over for the first check
    // of Sounds() in the loop below.
    WindowManager::Instance().RemoveWindow(*first);
    // The offer is kept by the manager and outlasts the window. The 53 below include f01 to f04
    // again, and four rows more would make 57, which takes 15 pages. The item stays on offer for
    // the second window.
    MailManager::Instance().MailableFriendsArray().clear();

    OfferFriends(53);
    OpenWindow();
    ASSERT_TRUE(HasPager());
    EXPECT_TRUE(Shows("\"14\"")) << "53 friends take 14 pages.";
    // Thirteen pages of four make 52 clicks, of which the first 50 count. The loop stops on page
    // 13 instead of turning, so the cards of f50 and f51 are still there to check.
    for (int page = 1;; ++page) {
        for (const std::string& id : Shown(Friends()))
            Pick(id);
        if (page == 13)
            break;
        ClickOn("nextPage");
        // A call gives only the sounds since the last one, and picking makes none.
        EXPECT_EQ(Sounds(), "PagingBtnClick");
    }
    EXPECT_EQ(Counter(), "50/50") << "The last two of page 13 were one too many.";
    EXPECT_TRUE(IsMarked(Card("f50")));
    EXPECT_FALSE(IsMarked(Card("f51")));
    ClickOn("nextPage");
    // The limit also holds on a page other than the one where it was reached.
    Pick("f53");
    EXPECT_EQ(Counter(), "50/50");

    Send();
    // The reply replaces the offer and does not just trim it: f54 and f55 were not there before.
    // Five friends take two pages, so page 14 is gone and the window has to go back.
    const Record sent =
        AnswerSend({FriendRow("f51", "Cat 51", 1), FriendRow("f52", "Cat 52", 1), FriendRow("f53", "Cat 53", 1),
                    FriendRow("f54", "Cat 54", 1), FriendRow("f55", "Cat 55", 1)});
    EXPECT_TRUE(sent["receiver_ids"].ToText().starts_with("f01,f02,f03,")) << sent["receiver_ids"].ToText();
    EXPECT_TRUE(sent["receiver_ids"].ToText().ends_with(",f49,f50")) << sent["receiver_ids"].ToText();
    EXPECT_EQ(Friends().PageIndex(), 1U) << "Sent from page 14.";
    EXPECT_THAT(Shown(Friends()), ElementsAre("f51", "f52", "f53", "f54"));
    EXPECT_EQ(Friends().MaxPageCount(), 2U);
    EXPECT_TRUE(Shows("\"2\""));
    ClickOn("nextPage");
    EXPECT_THAT(Shown(Friends()), ElementsAre("f55"));
    EXPECT_TRUE(NoticeWent());
}

TEST_F(SendItemsWindowTest, AFailedSendClearsTheChoiceAndKeepsTheFriendsOnOffer)
{
    OfferFriends({FriendRow("1001", "Biscuit", 1), FriendRow("1002", "Marmalade", 2)});
    OfferItems({"1"});
    OpenWindow();
    Pick("1002");
    Send();
    // No new list comes with a failure, so the offer must stay as it was while the choice of 1002
    // is dropped.
    Refuse("InsertMail.php");
    EXPECT_FALSE(IsLoading());
    EXPECT_EQ(Counter(), "0/50");
    EXPECT_THAT(Shown(Friends()), ElementsAre("1001", "1002"));
    EXPECT_FALSE(IsMarked(Card("1002")));
    EXPECT_FALSE(NoticeWent());
    const std::vector<std::string> reports = TakeReports();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_TRUE(reports[0].starts_with("MailManager.MailSent_Failed: error occured with ")) << reports[0];
    EXPECT_EQ(WindowManager::Instance().OpenCount(), 1U) << "No notice for the player.";
}

TEST_F(SendItemsWindowTest, TheReceiversHearOfAGiftThatTheServerHasAccepted)
{
    // One reply to the same gift, with what must follow from it. A single unreadable entry spoils
    // the whole list: in the last case 1002 can be read, but 1001 stays on offer too.
    struct Case
    {
        std::string_view reply;
        // The ids that the window must show afterwards.
        std::vector<std::string> friendsLeft;
        // Whether the friends hear of the gift. If not, one report of a failed send is expected
        // instead.
        bool isAccepted;
    };
    const Case cases[] = {
        // Without the friends left, none are left.
        {"{}", {}, true},
        {R"({"MailableFriends": [{"id": "1002", "name": "Marmalade", "cat_idFK": 2}]})", {"1002"}, true},
        // Friends that cannot be read: the send has failed, and the friends stay on offer.
        {R"({"MailableFriends": {"id": "1002"}})", {"1001", "1002"}, false},
        {R"({"MailableFriends": [{"id": "1002", "name": "Marmalade", "cat_idFK": 2}, "1001"]})",
         {"1001", "1002"},
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.reply);
        // The managers outlast each window, so both lists are cleared before a case makes its own
        // offer. The dialogs and reports are emptied by the checks themselves.
        MailManager::Instance().MailableFriendsArray().clear();
        MailManager::Instance().MailItemsArray().clear();
        OfferFriends({FriendRow("1001", "Biscuit", 1), FriendRow("1002", "Marmalade", 2)});
        OfferItems({"1"});
        const Ref<SendItemsWindow> window = OpenWindow();
        Pick("1001");
        Send();
        Answer("InsertMail.php", test.reply);
        EXPECT_EQ(Shown(Friends()), test.friendsLeft);
        EXPECT_EQ(NoticeWent(), test.isAccepted);
        EXPECT_FALSE(IsLoading());
        EXPECT_EQ(Counter(), "0/50");
        const std::vector<std::string> reports = TakeReports();
        if (test.isAccepted)
            EXPECT_THAT(reports, IsEmpty());
        else
            EXPECT_THAT(reports, ElementsAre(testing::StartsWith("MailManager.MailSent_Failed: ")));
        WindowManager::Instance().RemoveWindow(*window);
        Host().Wait(0);
    }
}

TEST_F(SendItemsWindowTest, ANoticeThatCannotOpenIsDroppedAndTheSendStillEnds)
{
    OfferFriends({FriendRow("1001", "Biscuit", 1), FriendRow("1002", "Marmalade", 2)});
    OfferItems({"1"});
    OpenWindow();
    // Set before the send, because the dialog is asked for while the reply is handled.
    page.refused.insert("BosswickSocial.ui");
    Pick("1002");
    Send();
    AnswerSend({FriendRow("1001", "Biscuit", 1)});
    EXPECT_FALSE(IsLoading());
    EXPECT_EQ(Counter(), "0/50");
    EXPECT_THAT(Shown(Friends()), ElementsAre("1001"));
    EXPECT_THAT(TakeReports(), IsEmpty()) << "The server has the gift.";
}

TEST_F(SendItemsWindowTest, AReplyAfterTheWindowHasGoneStillTellsTheFriendsAndFreesThePlayer)
{
    OfferFriends({FriendRow("1001", "Biscuit", 1), FriendRow("1002", "Marmalade", 2)});
    OfferItems({"1"});
    Ref<SendItemsWindow> window = OpenWindow();
    Pick("1001");
    Send();
    WindowManager::Instance().RemoveWindow(*window);
    // Gives up the test's own reference as well, so that the test does not keep the window alive
    // for the reply.
    window = nullptr;
    Host().Wait(0);
    AnswerSend({FriendRow("1002", "Marmalade", 2)});
    EXPECT_TRUE(NoticeWent()) << "The server has the gift.";
    EXPECT_FALSE(IsLoading());
    // The friends left are taken from the reply even without a window: two were offered, and one
    // remains.
    EXPECT_EQ(MailManager::Instance().MailableFriendsArray().size(), 1U);

    window = OpenWindow();
    // Only 1002 is still on offer after the first half.
    Pick("1002");
    Send();
    WindowManager::Instance().RemoveWindow(*window);
    window = nullptr;
    Host().Wait(0);
    // The same with a failed send: the loading sign must go here too, but no friend is told.
    Refuse("InsertMail.php");
    EXPECT_FALSE(IsLoading());
    EXPECT_FALSE(NoticeWent());
    EXPECT_EQ(TakeReports().size(), 1U);
}

} // namespace
