/*
 * Tests the window that invites friends: the order and pages of its gallery, the choice of up to
 * 50, the dialog on the web page, and the report of the count to InvitedFriends.php. An invite
 * runs in two steps. The dialog's answer says who was asked and takes them out of the gallery; the
 * server's reply or failure then builds the gallery again with nothing chosen. Either step can end
 * after the window has closed, and the count must still be sent and the loading sign cleared.
 */
#include "InviteFixture.h"

#include "engine/Facebook/FBUserInfo.h"
#include "game/Managers/DailyRewardsManager.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Json.h"
#include "platform/Display/StageView.h"
#include "platform/Text/TextField.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;
using testing::IsEmpty;

struct FriendInviteWindowTest : InviteFixture
{
    /// The gallery ids of the entries that show, in their order on the page.
    static std::vector<std::string> ShownIds()
    {
        std::vector<std::string> ids;
        // The gallery gives its current page last entry first, so inserting at the front turns it
        // round.
        for (const Ref<GalleryItem>& item : Gallery().CurrentPageObjects())
            ids.insert(ids.begin(), item->ID());
        return ids;
    }

    /// The check marks laid on entries that show.
    static std::size_t Marks()
    {
        std::size_t marks = 0;
        // Each true comparison adds 1. Only the page that shows is looked at, so chosen friends on
        // other pages are not counted.
        for (const Ref<GalleryItem>& item : Gallery().CurrentPageObjects())
            for (const Ref<DisplayObject>& part : Cast<Sprite>(item->DisObject()).Children())
                marks += part->ClassName() == "CheckInMark";
        return marks;
    }

    static bool Glows(std::string_view id)
    {
        // An id that the gallery does not hold gives no item, and counts as not glowing.
        const Ref<GalleryItem> item = Gallery().GetGalleryItem(id);
        return item && !item->DisObject().Filters().empty();
    }

    /// The invite task's row of a reply, with that progress.
    static std::string DailyRewardsBlock(int progress)
    {
        // Written as a list of one row, since the reply carries the daily rewards as a list. The
        // progress counts towards a completeAmt of 3.
        return Json::Write(List{Record{{"id", "1"},
                                       {"name_id", "InviteTaskText"},
                                       {"type", "Invite"},
                                       {"cashAmt", 0},
                                       {"purrweedAmt", 0},
                                       {"goldFishAmt", 60},
                                       {"completeAmt", 3},
                                       {"accountAmount", progress}}});
    }

    static std::uint32_t InviteProgress()
    {
        // at(0) throws while there are no daily rewards, so a reply or ResetRewards must have
        // filled them first.
        return DailyRewardsManager::Instance().DailyRewards().at(0)->AccountAmount();
    }

    /// Chooses the friends, presses invite, and lets the dialog say that these were asked.
    void InviteAndAnswer(const std::vector<std::string>& names, const List& invited)
    {
        // The names must be on the page that shows, as nothing here turns it.
        for (const std::string& name : names)
            Choose(name);
        ClickOn("inviteBtn");
        AnswerDialog(Record{{"to", invited}});
    }
};

TEST_F(FriendInviteWindowTest, FriendsShowByNameTwelveToAPageWithAPagerOnlyFromTheThirteenth)
{
    // By UTF-16 code units: capitals before small letters, and accents after both.
    SetFriends({"bob Ash", "Élan Ash", "Zed Ash", "Amy Ash", "Sam Ash", "Sam Ash"});
    OpenInvite();
    EXPECT_THAT(ShownNames(), ElementsAre("Amy Ash", "Sam Ash", "Sam Ash", "Zed Ash", "bob Ash", "Élan Ash"));
    // The two friends named Sam Ash can be told apart only by id, so the ids are kept for the
    // second opening.
    const std::vector<std::string> order = ShownIds();
    EXPECT_EQ(Shown("selectedAmtTF"), "0/50");
    EXPECT_FALSE(Shows("PageIndexer"));
    ClickOn("closeBtn");
    EXPECT_EQ(Sounds(), "CloseButtonClick");
    // Gives the window time to go after the click.
    Host().Wait(500);
    EXPECT_EQ(WindowManager::Instance().OpenCount(), 0U);

    // Friends of equal names stay in their order, however often the list is sorted.
    OpenInvite();
    EXPECT_EQ(ShownIds(), order);
    ClickOn("closeBtn");

    SetFriends(12);
    OpenInvite();
    EXPECT_EQ(ShownNames().size(), 12U);
    EXPECT_FALSE(Shows("PageIndexer"));
    ClickOn("closeBtn");

    SetFriends(13);
    OpenInvite();
    ASSERT_TRUE(Shows("PageIndexer"));
    EXPECT_EQ(Shown("currPageTF"), "1");
    EXPECT_EQ(Shown("maxPageTF"), "2");
    // Throws away the close sounds from above, so that only the paging is compared.
    Sounds();
    // The second press comes on the last page, and the number must stay at 2.
    for (int press = 0; press < 2; ++press)
        ClickOn("nextPage");
    EXPECT_THAT(ShownNames(), ElementsAre("Friend 13"));
    EXPECT_EQ(Shown("currPageTF"), "2");
    EXPECT_EQ(Sounds(), "PagingBtnClick PagingBtnClick") << "Also when the page stays.";
}

TEST_F(FriendInviteWindowTest, AFriendWhosePictureNeverCameIsListedByNameAndCanBeChosen)
{
    SetFriends(2);
    // Added by hand beside the two from SetFriends, with no picture.
    FBUserInfo::Non_App_Friends().push_back(New<FBUser>("f3", "Friend", "03"));
    OpenInvite();
    EXPECT_THAT(ShownNames(), ElementsAre("Friend 01", "Friend 02", "Friend 03"));
    const auto& name = Cast<TextField>(*Platform::StageView().Find("\"Friend 03\""));
    EXPECT_EQ(name.Position(), (Point{5, 5})) << "At the top, where the picture would have been.";
    Choose("Friend 03");
    EXPECT_EQ(Shown("selectedAmtTF"), "1/50");
}

TEST_F(FriendInviteWindowTest, AChoiceIsMarkedAndCountedOnceAndNoMoreThanFiftyAreChosen)
{
    SetFriends(60);
    OpenInvite();
    Choose("Friend 01");
    EXPECT_EQ(Shown("selectedAmtTF"), "1/50");
    EXPECT_EQ(Marks(), 1U);
    Choose("Friend 01");
    EXPECT_EQ(Shown("selectedAmtTF"), "1/50");

    // Hooked again after a turn of the pages, the chosen entry still cannot be chosen twice, and keeps its glow.
    ClickOn("nextPage");
    ClickOn("prevPage");
    Choose("Friend 01");
    // With the pointer off the entry, its glow can only come from being chosen.
    Host().Hover({0, 0});
    EXPECT_EQ(Shown("selectedAmtTF"), "1/50");
    EXPECT_EQ(Marks(), 1U);
    EXPECT_TRUE(Glows("f1"));
    Host().Hover(Platform::StageView().Aim("\"Friend 02\""));
    EXPECT_TRUE(Glows("f2"));
    Host().Hover({0, 0});
    EXPECT_FALSE(Glows("f2"));

    // n % 12 is 1 at 13, 25, 37 and 49, the first friends of pages 2 to 5. With the two turns
    // above, that makes the six paging sounds at the end; choosing adds none.
    for (int n = 2; n <= 50; ++n) {
        if (n % 12 == 1)
            ClickOn("nextPage");
        Choose(FriendName(n));
    }
    EXPECT_EQ(Shown("selectedAmtTF"), "50/50");
    // Friend 51 is on page 5 as well, so the refusal comes from the limit and no turn is needed.
    Choose("Friend 51");
    EXPECT_EQ(Shown("selectedAmtTF"), "50/50");
    EXPECT_EQ(Marks(), 2U) << "Friends 49 and 50 on the last page.";
    EXPECT_EQ(Sounds(), "PagingBtnClick PagingBtnClick PagingBtnClick PagingBtnClick PagingBtnClick PagingBtnClick");
}

TEST_F(FriendInviteWindowTest, TheInvitedLeaveTheGalleryTheirCountGoesToTheServerAndTheGalleryComesBack)
{
    SetFriends(20);
    OpenInvite();
    ClickOn("inviteBtn");
    EXPECT_THAT(TakeDialogs(), IsEmpty()) << "Nobody is chosen.";

    Choose("Friend 02");
    // The choice of Friend 02 must outlast the turn of the page and come first in the dialog's
    // list.
    ClickOn("nextPage");
    Choose("Friend 14");
    Choose("Friend 15");
    Sounds();
    ClickOn("inviteBtn");
    EXPECT_EQ(Sounds(), "");
    const std::vector<Record> dialogs = TakeDialogs();
    ASSERT_EQ(dialogs.size(), 1U);
    EXPECT_EQ(dialogs[0], (Record{{"title", "Purrweed Bosswick"},
                                  {"message", "Come play Purrweed Bosswick with me and join my squad"},
                                  {"to", "f2,f14,f15"},
                                  {"method", "apprequests"},
                                  {"display", "iframe"}}));

    // A cancelled or empty answer asks nobody, and the choice stays for another try.
    for (const Value& answer : {Value(Record{{"error", "cancelled"}}), Value(Record{{"request", "7"}}),
                                Value(Record{{"to", List{}}}), Value(nullptr)}) {
        // Each round ends with another press of the button, so a dialog is open for the next
        // answer and, after the last round, for the one below.
        AnswerDialog(answer);
        EXPECT_FALSE(IsOpen("InvitedFriends.php")) << Json::Write(answer);
        EXPECT_EQ(Shown("selectedAmtTF"), "3/50");
        ClickOn("inviteBtn");
    }

    // The network may name someone whom the gallery does not hold: nobody else leaves, but all are counted.
    AnswerDialog(Record{{"to", List{"f2", "f14", "100999"}}});
    // Two of 20 are gone. The pages are not filled up again: page 1 is left with 11, and page 2
    // still begins with f13. f15 was chosen but is not named in the answer, so it stays.
    EXPECT_EQ(Gallery().Length(), 18U);
    EXPECT_THAT(ShownIds(), ElementsAre("f13", "f15", "f16", "f17", "f18", "f19", "f20"));
    EXPECT_TRUE(IsLoading());
    EXPECT_EQ(Sent("InvitedFriends.php"), (Record{{"id", "100001"}, {"friendCount", "3"}, {"token", "tok"}}));

    Answer("InvitedFriends.php", R"({"DailyRewards": )" + DailyRewardsBlock(3) + "}");
    EXPECT_FALSE(IsLoading());
    EXPECT_EQ(InviteProgress(), 3U);
    EXPECT_EQ(Gallery().Length(), 20U) << "The invited are listed again.";
    EXPECT_EQ(Gallery().PageIndex(), 2U) << "On the page that showed.";
    EXPECT_EQ(Shown("currPageTF"), "2");
    EXPECT_EQ(ShownIds().front(), "f13");
    EXPECT_EQ(Shown("selectedAmtTF"), "0/50");
    EXPECT_EQ(Marks(), 0U);

    // A reply without the daily list leaves it be.
    InviteAndAnswer({"Friend 20"}, {"f20"});
    Answer("InvitedFriends.php", "{}");
    EXPECT_EQ(InviteProgress(), 3U);
    EXPECT_FALSE(IsLoading());
}

TEST_F(FriendInviteWindowTest, AFailedReportIsToldAndTheGalleryIsBuiltAgainWithNothingChosen)
{
    // A progress of 1 is set first, so that the failures below can be seen to leave it alone.
    DailyRewardsManager::Instance().ResetRewards(Json::Parse(DailyRewardsBlock(1)));
    SetFriends(5);
    OpenInvite();
    InviteAndAnswer({"Friend 01", "Friend 04"}, {"f1", "f4"});
    // Five less the two invited. The failure must bring them back.
    EXPECT_EQ(Gallery().Length(), 3U);
    Refuse("InvitedFriends.php");
    const std::vector<std::string> reports = TakeReports();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_TRUE(reports[0].starts_with("FreindsInviteWindow.InvitedFriends_Failed: ")) << reports[0];
    EXPECT_FALSE(IsLoading());
    EXPECT_EQ(Gallery().Length(), 5U);
    EXPECT_EQ(Shown("selectedAmtTF"), "0/50");
    EXPECT_EQ(InviteProgress(), 1U);

    // A list that cannot be read fails the same way.
    InviteAndAnswer({"Friend 02"}, {"f2"});
    // The reply does arrive, but a word where a number belongs makes its list unreadable, and it
    // is handled like a refusal.
    Answer("InvitedFriends.php", R"({"DailyRewards": [{"completeAmt": "three"}]})");
    EXPECT_EQ(TakeReports().size(), 1U);
    EXPECT_FALSE(IsLoading());
    EXPECT_EQ(Gallery().Length(), 5U);
}

TEST_F(FriendInviteWindowTest, AWindowClosedWhileTheDialogOrTheReportIsOutLeavesTheCountToBeTold)
{
    SetFriends(5);
    Ref<FriendInviteWindow> window = OpenInvite();
    Choose("Friend 03");
    ClickOn("inviteBtn");
    // First the window goes while the dialog is open, so the dialog's answer finds no window.
    ClickOn("closeBtn");
    Host().Wait(500);
    window = nullptr;
    AnswerDialog(Record{{"to", List{"f3"}}});
    EXPECT_FALSE(IsLoading()) << "Nobody waits.";
    EXPECT_EQ(Sent("InvitedFriends.php")["friendCount"], "1") << "The friend was asked all the same.";
    Answer("InvitedFriends.php", R"({"DailyRewards": )" + DailyRewardsBlock(1) + "}");
    EXPECT_EQ(InviteProgress(), 1U);

    window = OpenInvite();
    // Next the window goes while the report is out. Loading shows by now, and the reply has to
    // clear it without the window.
    InviteAndAnswer({"Friend 01", "Friend 02"}, {"f1", "f2"});
    ASSERT_TRUE(IsLoading());
    WindowManager::Instance().RemoveWindow(*window);
    window = nullptr;
    Host().Wait(0);
    Answer("InvitedFriends.php", R"({"DailyRewards": )" + DailyRewardsBlock(3) + "}");
    EXPECT_FALSE(IsLoading());
    EXPECT_EQ(InviteProgress(), 3U);
    EXPECT_EQ(WindowManager::Instance().OpenCount(), 0U);

    window = OpenInvite();
    // Last, the report fails with the window gone. The failure is still reported once, and loading
    // still ends.
    InviteAndAnswer({"Friend 05"}, {"f5"});
    WindowManager::Instance().RemoveWindow(*window);
    window = nullptr;
    Refuse("InvitedFriends.php");
    EXPECT_EQ(TakeReports().size(), 1U);
    EXPECT_FALSE(IsLoading());
}

struct FriendInviteWithoutPageTest : InviteFixture
{
    // The false leaves out the web page that the dialog needs.
    FriendInviteWithoutPageTest() : InviteFixture(false) {}
};

TEST_F(FriendInviteWithoutPageTest, TheInviteButtonDoesNothingOutsideAPage)
{
    SetFriends(3);
    OpenInvite();
    Choose("Friend 02");
    ClickOn("inviteBtn");
    // A minute passes, so that a request sent late would be seen too.
    Host().Wait(60'000);
    EXPECT_FALSE(IsOpen("InvitedFriends.php"));
    EXPECT_FALSE(IsLoading());
    // The choice is kept and the window stays open, as after a cancelled dialog.
    EXPECT_EQ(Shown("selectedAmtTF"), "1/50");
    EXPECT_EQ(WindowManager::Instance().OpenCount(), 1U);
}

} // namespace
