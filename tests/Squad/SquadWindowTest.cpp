/*
 * Drives the squad window on canned replies and checks what it shows, sends, plays and leaves in
 * the managers. A test offers friends, opens the window and clicks a card; at a price above 0 it
 * must also confirm. That sends UpdateSquadMembers.php, which Answer or Refuse then settles. A
 * good reply replaces the squad, the friends on offer and the statistics, fires the reset event
 * and closes the windows. A bad one leaves the lists and the window alone and gives a report.
 * Sounds and TakeReports hand over what has gathered since they were last asked.
 */
#include "SquadFixture.h"
#include "SquadView.h"

#include "engine/Assets/ObjectGallery/ObjectGallery.h"
#include "engine/Facebook/FBUserInfo.h"
#include "engine/Managers/EventManager/EventManager.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/SquadMembersManager.h"
#include "game/UI/TutorialManager.h"
#include "game/UI/UserInterface.h"
#include "game/Windows/FriendInviteWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Json.h"
#include "platform/Display/StageView.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using SquadView::ShownCards;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

struct SquadWindowTest : SquadFixture
{
    SquadWindowTest()
    {
        // Trail gives back the word noted here, so "reset" stands for one announced change of the
        // squad and an empty trail for none.
        EventManager::addStaticListener(UserInterface::RESET_SQUAD_MEMBERS, Hear("reset"));
        // With the flag set, the window opens without the tutorial's note over it. The tutorial
        // test sets it back to false to get the note.
        TutorialManager::Instance().FriendsComplete = true;
    }

    static SquadMembersManager& Squad() { return SquadMembersManager::Instance(); }
    static std::uint32_t Goldfish() { return AccountManager::Instance().Account()->Stats().Currency().GoldFish(); }

    static std::vector<std::string> IdsOf(const Catalogue<SquadMember>& members)
    {
        std::vector<std::string> ids;
        for (const Ref<SquadMember>& member : members)
            ids.push_back(member->ID());
        return ids;
    }

    /// A reply to the update: the squad's rows, the friends' rows and the statistics.
    static std::string Reply(const std::string& squad, const std::string& friends, std::uint32_t goldfish)
    {
        // Both lists go in as they are, so they must be JSON arrays already, such as "[]" or the
        // result of Member.
        return R"({"SquadMembers": )" + squad + R"(, "Friends": )" + friends + R"(, "AccountStats": )" +
               StatsBlock({{"goldFish", goldfish}, {"level", 10}}) + "}";
    }
    static std::string Member(std::string_view id, int slot)
    {
        Record row = FriendRow(id, 20);
        // A squad row is a friend's row plus the slot he fills. Member("8", 2) gives a list of one
        // row that puts friend 8 into slot 2.
        row.Set("unlockInfo_id", slot);
        return Json::Write(List{row});
    }
};

TEST_F(SquadWindowTest, FriendsShowWeakestFirstFourToAPageWithEqualAttackInTheOrderSent)
{
    Offer({FriendRow("1", 30), FriendRow("2", 10), FriendRow("3", 20), FriendRow("4", 10), FriendRow("5", 5)});
    const auto window = Open("1", 0);
    Shot("squad-window-canned");
    // Sorted by attack, 5, 10, 10 and 20 fill the page and 30 is left for the next. Friends 2 and
    // 4 are equal and keep the order sent, here and in the live list below. The page is therefore
    // not the live list read backwards, which would put 4 before 2.
    EXPECT_THAT(ShownCards(), ElementsAre("5", "2", "4", "3"));
    EXPECT_THAT(IdsOf(Squad().SelectableSquadMember()), ElementsAre("1", "3", "2", "4", "5"))
        << "The live list, strongest first.";
    EXPECT_TRUE(Shows("\"Cat 5\""));
    EXPECT_TRUE(Shows("\"ATK 5\""));
    EXPECT_TRUE(Shows("\"DEF 40\""));
    EXPECT_TRUE(Shows("\"Lv. 5\""));

    // The pager shows page 1 of 2; turning past either end changes nothing but still clicks.
    EXPECT_EQ(Cast<TextField>(*Platform::StageView().Find("maxPageTF")).Text(), "2");
    ClickOn("prevPage");
    EXPECT_THAT(ShownCards(), ElementsAre("5", "2", "4", "3"));
    ClickOn("nextPage");
    EXPECT_THAT(ShownCards(), ElementsAre("1"));
    EXPECT_EQ(Cast<TextField>(*Platform::StageView().Find("currPageTF")).Text(), "2");
    ClickOn("nextPage");
    EXPECT_THAT(ShownCards(), ElementsAre("1"));
    EXPECT_EQ(Sounds(), "PagingBtnClick PagingBtnClick PagingBtnClick");
}

TEST_F(SquadWindowTest, APagerShowsOnlyForMoreThanFourFriendsAndTheButtonsWorkWithNone)
{
    // Four cards fill a page, so 4 is the last count without a pager and 5 the first with one.
    for (const std::size_t count : {0U, 4U, 5U}) {
        List rows;
        for (std::size_t n = 1; n <= count; ++n)
            rows.push_back(FriendRow(std::to_string(n), static_cast<double>(n)));
        Offer(rows);
        const auto window = Open("1", 0);
        EXPECT_EQ(ShownCards().size(), std::min<std::size_t>(count, 4)) << count;
        EXPECT_EQ(Shows("PageIndexer"), count > 4) << count;
        // The next round looks up the gallery by its class name, so this window has to go first.
        WindowManager::Instance().RemoveWindow(*window);
    }

    Offer({});
    Open("1", 0);
    ClickOn("helpBtn");
    EXPECT_TRUE(Shows("\"Friends fight beside you.\""));
    EXPECT_EQ(Sounds(), "HelpButtonClick");
    // This closes the help window; the squad window beneath stays and takes the next click.
    ClickOn("closeBtn");
    ClickOn("inviteBtn");
    EXPECT_TRUE(Shows("FriendInviteWindow"));
    EXPECT_TRUE(Shows("SelectSquadMembersWindow")) << "It stays beneath the invites.";
    WindowManager::Instance().RemoveWindow(Cast<FriendInviteWindow>(*Platform::StageView().Find("FriendInviteWindow")));
    EXPECT_EQ(Sounds(), "CloseButtonClick") << "The invite button plays nothing.";
    ClickOn("closeBtn");
    EXPECT_EQ(Sounds(), "CloseButtonClick");
    EXPECT_EQ(OpenWindows(), 0U);
}

TEST_F(SquadWindowTest, AFriendSeventyFiveLevelsAboveIsLockedAndACatWithoutAPictureShowsTheEmptyBackdrop)
{
    // For a player of level 10, 84 is 74 levels above and still open, while 85 is 75 above and
    // locked.
    Offer({FriendRow("near", 1, 84), FriendRow("far", 2, 85), FriendRow("bare", 3, 5, 0)});
    Open("1", 30);
    Shot("squad-window-locked");
    EXPECT_TRUE(HasButton("near"));
    EXPECT_FALSE(HasButton("far"));
    EXPECT_TRUE(Shows("\"Out of your league\""));
    EXPECT_TRUE(HasButton("bare"));

    const auto& gallery = Cast<TidbitEngine::ObjectGallery>(*Platform::StageView().Find("ObjectGallery"));
    const auto pictures = [&](std::string_view id) {
        std::size_t count = 0;
        for (const auto& item : gallery.CurrentPageObjects())
            if (item->ID() == id)
                for (const DisplayObject* part : SquadView::PartsOf(Cast<Sprite>(item->DisObject())))
                    count += part->ClassName() == "Bitmap";
        return count;
    };
    EXPECT_EQ(pictures("near"), 1U);
    EXPECT_EQ(pictures("bare"), 0U);
}

TEST_F(SquadWindowTest, ABuyAsksForThePriceWhichAnEqualBalanceMeets)
{
    Offer({FriendRow("7", 10), FriendRow("8", 20)});
    // 29 is one short of the price of 30. The balance of exactly 30 set further down is enough, so
    // the check must refuse less than the price and not equal to it.
    LoadAccount({{"level", 10}, {"goldFish", 29}});
    Open("2", 30);
    EXPECT_TRUE(Shows("\"30\""));
    Choose("7");
    EXPECT_TRUE(Shows("\"Short of goldfish.\""));
    EXPECT_FALSE(Shows("ConfirmWindow"));
    ClickOn("closeBtn");

    ChangeStats({{"goldFish", 30}, {"level", 10}});
    Choose("7");
    EXPECT_TRUE(Shows("\"Open this place for 30 goldfish?\""));
    ClickOn("closeBtn");
    EXPECT_FALSE(IsOpen("UpdateSquadMembers.php")) << "Closing the confirmation sends nothing.";

    Choose("8");
    ClickOn("confirmBtn");
    EXPECT_TRUE(IsLoading());
    // The ids of the friends who play go out in reverse of the order in which the fixture gave
    // them: A, B, C becomes "C,B,A".
    EXPECT_EQ(
        Sent("UpdateSquadMembers.php"),
        (Record{{"id", "100001"}, {"memberId", "8"}, {"unlockId", "2"}, {"friendsIds", "C,B,A"}, {"token", "tok"}}));
    // Friend 8 gets slot 2, friend 7 stays on offer and the balance falls from 30 to 0. The reply
    // has no rows for the slots, and those already loaded must survive it.
    Answer("UpdateSquadMembers.php", Reply(Member("8", 2), Json::Write(List{FriendRow("7", 10)}), 0));
    EXPECT_THAT(IdsOf(Squad().SquadMembersArray()), ElementsAre("8"));
    EXPECT_EQ(Squad().SquadMembersArray()[0]->UnlockID(), 2U);
    EXPECT_THAT(IdsOf(Squad().SelectableSquadMember()), ElementsAre("7"));
    EXPECT_EQ(Squad().UnlockInfo().size(), 2U) << "The slots stay.";
    EXPECT_EQ(Goldfish(), 0U);
    EXPECT_EQ(Trail(), "reset");
    EXPECT_EQ(OpenWindows(), 0U) << "Loading window and squad window are gone.";
    // The first close belongs to the message about the short balance, the second to the
    // confirmation. The clicks on the cards play nothing.
    EXPECT_EQ(Sounds(), "CloseButtonClick CloseButtonClick ConfirmBtnClicked");
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(SquadWindowTest, ASelectSendsAtOnceAndAReplyWithOnlyStatisticsEmptiesTheSquad)
{
    // The cards do not depend on the list of friends who play: 7 and 8 keep their buttons although
    // it is empty, and 9 has none because of level 200.
    TidbitEngine::FBUserInfo::Friends({});
    Offer({FriendRow("7", 10), FriendRow("8", 20), FriendRow("9", 30, 200)});
    Open("1", 0);
    EXPECT_FALSE(Shows("BuyBtnGoldfish"));
    EXPECT_TRUE(Shows("\"Select\""));
    EXPECT_TRUE(HasButton("7"));
    EXPECT_TRUE(HasButton("8"));
    EXPECT_FALSE(HasButton("9"));
    Choose("8");
    EXPECT_TRUE(IsLoading());
    EXPECT_EQ(Sent("UpdateSquadMembers.php")["friendsIds"].ToText(), "");
    EXPECT_EQ(Sent("UpdateSquadMembers.php")["memberId"].ToText(), "8");
    EXPECT_EQ(Sounds(), "");

    // Statistics alone make a reply count. The two lists it lacks are taken as empty, so friends 7
    // to 9 leave the offer too, and the windows close as after a full reply.
    Answer("UpdateSquadMembers.php", R"({"AccountStats": )" + StatsBlock({{"goldFish", 50}}) + "}");
    EXPECT_THAT(Squad().SquadMembersArray(), IsEmpty());
    EXPECT_THAT(Squad().SelectableSquadMember(), IsEmpty());
    EXPECT_EQ(Trail(), "reset");
    EXPECT_EQ(OpenWindows(), 0U);
}

TEST_F(SquadWindowTest, AFailureReportsAndLeavesTheWindowToBeUsedAgain)
{
    Offer({FriendRow("7", 10), FriendRow("8", 20)});
    Open("1", 0);
    Choose("7");
    Refuse("UpdateSquadMembers.php");
    EXPECT_FALSE(IsLoading());
    EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("SquadMemberUpdate_Failed: error occured with ")));
    EXPECT_EQ(OpenWindows(), 1U);
    EXPECT_THAT(ShownCards(), ElementsAre("7", "8"));
    EXPECT_EQ(Trail(), "");

    // A reply without statistics has not been answered, and leaves the lists as they were.
    Choose("8");
    // The reply names friend 8 for slot 1, yet he must not get there: the statistics have to be
    // checked before the lists are replaced.
    Answer("UpdateSquadMembers.php", R"({"SquadMembers": )" + Member("8", 1) + R"(, "Friends": []})");
    EXPECT_FALSE(IsLoading());
    EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("SquadMemberUpdate_Failed: WebRequestJsonResponse ERROR: ")));
    EXPECT_THAT(IdsOf(Squad().SquadMembersArray()), IsEmpty());
    EXPECT_THAT(IdsOf(Squad().SelectableSquadMember()), UnorderedElementsAre("7", "8"));
    EXPECT_EQ(Trail(), "");
    EXPECT_EQ(OpenWindows(), 1U);
    EXPECT_THAT(ShownCards(), ElementsAre("7", "8")) << "The gallery is not rebuilt.";

    // Nor do statistics that cannot be read.
    Choose("8");
    // The block is present this time, but rank_rewards_time holds a word. If the lists were
    // changed before the statistics are read, friend 8 would be left in the squad without a reset
    // event.
    Answer("UpdateSquadMembers.php", R"({"SquadMembers": )" + Member("8", 1) + R"(, "Friends": [], "AccountStats": )" +
                                         StatsBlock({{"rank_rewards_time", "soon"}}) + "}");
    EXPECT_FALSE(IsLoading());
    EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("SquadMemberUpdate_Failed: WebRequestJsonResponse ERROR: ")));
    EXPECT_THAT(IdsOf(Squad().SquadMembersArray()), IsEmpty());
    EXPECT_THAT(IdsOf(Squad().SelectableSquadMember()), UnorderedElementsAre("7", "8"));
    EXPECT_EQ(Trail(), "");
    // After three failures in a row a click still sends a request, so no failure may leave the
    // window blocked.
    Choose("7");
    EXPECT_TRUE(IsOpen("UpdateSquadMembers.php"));
}

TEST_F(SquadWindowTest, AReplyAfterTheWindowHasGoneStillChangesTheSquad)
{
    Offer({FriendRow("7", 10)});
    // The Ref that Open returns ends with this statement, and the weak reference does not keep the
    // window alive. It can therefore show below that nothing else holds the window, not even the
    // request under way.
    const Weak<SelectSquadMembersWindow> window = Open("1", 30).Get();
    Choose("7");
    ClickOn("confirmBtn");
    WindowManager::Instance().RemoveWindow(*window);
    Host().Wait(0);
    EXPECT_FALSE(window);

    // The request outlives the window, so handling the reply must not depend on it: the squad, the
    // balance, the event and the loading window are all dealt with after it has gone.
    Answer("UpdateSquadMembers.php", Reply(Member("7", 1), "[]", 20));
    EXPECT_THAT(IdsOf(Squad().SquadMembersArray()), ElementsAre("7"));
    EXPECT_EQ(Goldfish(), 20U);
    EXPECT_EQ(Trail(), "reset");
    EXPECT_EQ(OpenWindows(), 0U) << "The loading window is gone too.";

    // A failure after the window has gone is still reported.
    Offer({FriendRow("8", 10)});
    Open("1", 0);
    Choose("8");
    // The loading window is still open after this, so a count of 0 at the end shows that the
    // failure closed it.
    WindowManager::Instance().RemoveWindow(
        Cast<SelectSquadMembersWindow>(*Platform::StageView().Find("SelectSquadMembersWindow")));
    Refuse("UpdateSquadMembers.php");
    EXPECT_THAT(TakeReports(), ElementsAre(StartsWith("SquadMemberUpdate_Failed: ")));
    EXPECT_EQ(OpenWindows(), 0U);
}

TEST_F(SquadWindowTest, DuringTheTutorialTheNoteEndsItWhereverItStands)
{
    LoadAccount({{"level", 10}, {"tutorial_complete", 0}});
    TutorialManager& tutorial = TutorialManager::Instance();
    tutorial.FriendsComplete = false;
    // The test keeps its own reference, so the overlay can still be asked for its parent after it
    // has been taken off the stage.
    const Ref<Sprite> overlay = tutorial.CreateTransparentBackground({300, 60, 300, 75});
    TheStage().AddChild(*overlay);

    Open("1", 0);
    Shot("squad-window-note");
    EXPECT_TRUE(Shows("TutorialWindow"));
    EXPECT_TRUE(Shows("\"Friends fight beside you.\""));
    EXPECT_TRUE(Shows("\"Got it\""));
    ClickOn("goBtn");
    Host().Wait(0);
    EXPECT_FALSE(Shows("TutorialWindow"));
    EXPECT_FALSE(overlay->Parent());
    EXPECT_TRUE(tutorial.FriendsComplete);
    EXPECT_FALSE(tutorial.DailiesComplete) << "No other step is looked at.";
    EXPECT_EQ(Sent("TutorialComplete.php"), (Record{{"id", "100001"}}));
    // The flag is already true from the click; the account counts the tutorial as complete through
    // this reply.
    Answer("TutorialComplete.php", AccountReply({{"level", 10}, {"tutorial_complete", 1}}));
    EXPECT_TRUE(AccountManager::Instance().Account()->isTutorialComplete());
    ClickOn("closeBtn");

    // Once is enough; and a finished tutorial shows no note, whatever the flag.
    Open("1", 0);
    EXPECT_FALSE(Shows("TutorialWindow"));
    ClickOn("closeBtn");
    tutorial.FriendsComplete = false;
    Open("1", 0);
    EXPECT_FALSE(Shows("TutorialWindow"));
}

} // namespace
