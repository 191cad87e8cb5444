#include "tests/Support/StandInGameTest.h"
#include "tests/Support/Street.h"

#include "engine/Facebook/FBMobileUserManager.h"
#include "engine/Facebook/FBUserInfo.h"
#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/DailyRewardsManager.h"
#include "game/Screens/GameScreen.h"
#include "game/Windows/FriendInviteWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Clips/Clip.h"
#include "platform/Display/StageView.h"
#include "platform/Net/Url.h"

#include <fmt/format.h>

namespace {

using namespace BosswickCom;
using namespace Tests;

/// The game in the mobile run mode, signed in, loaded from the stand-in, with the friends to invite and their
/// pictures read as start-up reads them, and a screen on which windows open.
struct InviteOnMobileTest : StandInGameTest
{
    InviteOnMobileTest()
    {
        SignIn(true);
        LoadGame();
        // The two notes write to the trail, so a trail of just "read" proves that the friends
        // arrived and that the failure callback did not run.
        FBMobileUserManager::Instance().GetInvitableFriends({"id", "first_name", "last_name", "picture.type(square)"},
                                                            Note("read"), Note("failed"));
        Host().Wait(0);
        EXPECT_EQ(Trail(), "read");
        TakePaths();
        SharedObjectManager::Instance().setSharedObject("PurrweedBosswick");
        AudioManager::Instance().addSoundFX("CloseButtonClick", AudioConstants::CLOSE_BUTTON_CLICK);
        AudioManager::Instance().addSoundFX("PagingBtnClick", AudioConstants::PAGE_BTN_CLICK);
        ScreenManager::setSceneContainer(*TheStage().AddChild(New<Sprite>()));
        ScreenManager::Instance().changeScene(*New<Street>());
    }

    Ref<FriendInviteWindow> OpenInvite()
    {
        auto window = New<FriendInviteWindow>();
        WindowManager::Instance().CreateWindow(*window);
        Host().Wait(500);
        return window;
    }

    void Choose(std::string_view name) { ClickOn(fmt::format("\"{}\"", name)); }

    /// Another friend to invite, whom the network does not know, with a cat's picture.
    static void AddFriend(std::string id, std::string first, std::string last, int cat)
    {
        // The friend goes straight into the list that FBUserInfo holds, so this must be called
        // before the window opens. The number picks the clip, 3 giving "Cat_mc3", and the clip is
        // brought to 50 by 50 whatever its own size.
        const auto picture = New<Sprite>();
        picture->AddChild(Clip::Create(fmt::format("Cat_mc{}", cat)))->SetSize(50, 50);
        FBUserInfo::Non_App_Friends().push_back(New<FBUser>(std::move(id), std::move(first), std::move(last), picture));
    }

    // Gives null when the daily list has no task of this type, so a caller must check before using
    // it.
    static Ref<DailyReward> InviteTask()
    {
        for (const Ref<DailyReward>& reward : DailyRewardsManager::Instance().DailyRewards())
            if (reward->Type() == "Invite")
                return reward;
        return nullptr;
    }
};

TEST_F(InviteOnMobileTest, FriendsChosenByClicksAreAskedInTheWebViewAndTheServerCountsThem)
{
    OpenInvite();
    EXPECT_EQ(Cast<TextField>(*Platform::StageView().Find("maxPageTF")).Text(), "2")
        << "Sixteen friends take two pages.";
    for (const char* name : {"Mittens McGraw", "Boots Cobbler", "Ginger Snapp"})
        Choose(name);
    // Each click on an entry adds one to the number chosen, here 3 of the 50 that the counter
    // allows.
    EXPECT_TRUE(Shows("\"3/50\""));
    ClickOn("inviteBtn");
    Host().Wait(0);
    ASSERT_TRUE(Shows("WebView")) << "The dialog covers the stage.";
    EXPECT_TRUE(Shows("\"Come play Purrweed Bosswick with me and join my squad\""));
    EXPECT_TRUE(Shows("\"To 3 friends\""));
    TakePaths();

    ClickOn("acceptBtn");
    Host().Wait(0);
    EXPECT_FALSE(Shows("WebView"));
    // Stays empty if no request went to that script, so the comparison below also fails when the
    // server was never told. The script is matched on the address without its query, and the count
    // is then read out of the query.
    std::string count;
    for (const auto& request : Host().TakeRequests())
        if (Url::WithoutQuery(request.url).ends_with("/InvitedFriends.php"))
            count = Url::DecodeForm(Url::Query(request.url))["friendCount"].ToText();
    EXPECT_EQ(count, "3");
    EXPECT_FALSE(Shows("LoadingWindow"));
    // The task is looked up after the reply, because a reference taken earlier would still point
    // into the list that the reply replaced.
    const Ref<DailyReward> task = InviteTask();
    ASSERT_TRUE(task);
    EXPECT_EQ(task->AccountAmount(), 3U) << "The reply's daily list took the place of the old one.";
    EXPECT_TRUE(Shows("\"0/50\""));
    EXPECT_TRUE(Shows("\"Mittens McGraw\"")) << "Listed again.";
}

TEST_F(InviteOnMobileTest, ShotsOfAFullPageWithChoicesAHoverALongNameAndTheSecondPage)
{
    AddFriend("9001", "Bartholomew", "Fur", 3);
    AddFriend("9002", "Maximiliana", "Featherstonehaugh", 7);
    OpenInvite();
    for (const char* name : {"Boots Cobbler", "Hazel Nutley", "Mittens McGraw"})
        Choose(name);
    Host().Hover(Platform::StageView().Aim("\"Luna Moreau\""));
    Host().Wait(100);
    Shot("invite-chosen-and-hovered");
    const auto& longName = Cast<TextField>(*Platform::StageView().Find("\"Maximiliana Featherstonehaugh\""));
    // The right edge is measured in the coordinates of the field's parent, so the limit of 245
    // holds wherever the entry stands on the page.
    EXPECT_LE(longName.BoundsIn(*longName.Parent()).Right(), 250 - 5) << "It shrinks to fit its entry.";

    ClickOn("nextPage");
    // The pointer was last aimed at Luna Moreau's entry, and is moved to the corner so that
    // nothing on the second page is pictured as hovered there.
    Host().Hover({0, 0});
    Host().Wait(100);
    Shot("invite-page-2");
    EXPECT_TRUE(Shows("\"Ziggy Zephyr\""));
    EXPECT_TRUE(Shows("\"2\""));
}

} // namespace
