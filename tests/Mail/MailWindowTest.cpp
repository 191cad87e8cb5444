#include "MailFixture.h"

#include "game/Managers/AccountManager.h"
#include "game/Managers/MailManager.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Json.h"
#include "platform/Display/Bitmap.h"
#include "platform/Display/StageView.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;
using testing::IsEmpty;

using MailWindowTest = MailFixture;
using namespace MailView;

/// What the row of that sender shows beside its texts: the cat and the item, by class.
std::vector<std::string> Pictures(std::string_view sender)
{
    std::vector<std::string> pictures;
    auto& gallery = Cast<ObjectGallery>(*Platform::StageView().Find("ObjectGallery"));
    for (const Ref<DisplayObject>& child : Cast<Sprite>(gallery.GetGalleryItem(sender)->DisObject()).Children())
        if (dynamic_cast<Bitmap*>(child.Get()) || child->ClassName() == "StaminaPotion")
            pictures.push_back(child->ClassName());
    return pictures;
}

TEST_F(MailWindowTest, RowsRunByItemTypeAndOnlyPotionsCanBeClaimedWhileStaminaIsShort)
{
    // Of one type, the rows keep the server's order; "Hat" comes before "Potion".
    SetInbox({Gift("11", "Biscuit", 5), Gift("12", "Olive", 99, "Hat"), Gift("13", "Pepper", 2)});
    OpenMail();
    Shot("mail-inbox-short");
    EXPECT_THAT(Rows(), ElementsAre("12", "11", "13"));
    EXPECT_TRUE(Shows("\"Mail\""));
    EXPECT_TRUE(Shows("\"Olive\""));
    EXPECT_TRUE(Shows("\"sent you 5\""));
    EXPECT_THAT(Pictures("11"), ElementsAre("Bitmap", "StaminaPotion"));
    EXPECT_THAT(Pictures("12"), IsEmpty()) << "Cat 99 has no picture, and a hat none either.";
    EXPECT_EQ(ClaimLook("11"), "glowing");
    EXPECT_EQ(ClaimLook("12"), "plain");
    EXPECT_EQ(ClaimAllLook(), "glowing");
    EXPECT_EQ(Pages(), "none");

    // The hat's button does nothing.
    Claim("12");
    EXPECT_EQ(Sounds(), "");
    EXPECT_FALSE(IsOpen("ClaimMail.php"));
    EXPECT_EQ(OpenWindows(), 1U);

    // At full stamina nothing can be claimed, whatever the inbox holds.
    ChangeStats({{"stamina", 30}});
    ClickOn("closeBtn");
    EXPECT_EQ(Sounds(), "CloseButtonClick");
    OpenMail();
    Shot("mail-inbox-full");
    EXPECT_EQ(ClaimLook("11"), "dimmed 0.7");
    EXPECT_EQ(ClaimLook("12"), "plain");
    EXPECT_EQ(ClaimAllLook(), "dimmed 0.5");
    Claim("11");
    ClickOn("claimAllBtn");
    EXPECT_EQ(Sounds(), "");
    EXPECT_FALSE(IsOpen("ClaimMail.php"));
    EXPECT_FALSE(IsOpen("ClaimAllMail.php"));

    // An inbox of gifts that cannot be claimed dims claim-all at any stamina.
    ChangeStats({{"stamina", 1}});
    SetInbox({Gift("12", "Olive", 3, "Hat")});
    OpenMail();
    EXPECT_EQ(ClaimAllLook(), "dimmed 0.5");
    EXPECT_THAT(Trail(), IsEmpty());
}

TEST_F(MailWindowTest, AnEmptyInboxHasNoRowsAndStillOpensTheGiftsWindow)
{
    SetInbox({});
    OpenMail();
    EXPECT_EQ(Platform::StageView().Find("ObjectGallery"), nullptr);
    EXPECT_EQ(Pages(), "none");
    EXPECT_EQ(ClaimAllLook(), "dimmed 0.5");

    ClickOn("\"Gifts\"");
    EXPECT_EQ(Sounds(), "ButtonClick");
    EXPECT_EQ(OpenWindows(), 2U);
    EXPECT_TRUE(Shows("SendItemsWindow"));
}

TEST_F(MailWindowTest, AClaimRebuildsTheInboxOnItsFirstPageAndTheMarkGoesWhenNothingIsLeft)
{
    SetInbox({Gift("1"), Gift("2"), Gift("3"), Gift("4"), Gift("5")});
    OpenMail();
    EXPECT_EQ(Pages(), "1 of 2");
    ClickOn("nextPage");
    EXPECT_EQ(Sounds(), "PagingBtnClick");
    EXPECT_EQ(Pages(), "2 of 2");
    EXPECT_THAT(Rows(), ElementsAre("4", "5"));
    Shot("mail-page-2");

    Claim("5");
    EXPECT_EQ(Sounds(), "CollectShiny");
    EXPECT_TRUE(IsLoading());
    EXPECT_EQ(Sent("ClaimMail.php"), (Record{{"id", "100001"}, {"senderId", "5"}, {"token", "tok"}}));
    Answer("ClaimMail.php", ClaimReply({Gift("1"), Gift("2"), Gift("3"), Gift("4")}, 25));
    EXPECT_FALSE(IsLoading());
    EXPECT_EQ(Pages(), "1 of 2");
    EXPECT_THAT(Rows(), ElementsAre("1", "2", "3"));
    EXPECT_EQ(ClaimAllLook(), "glowing");
    EXPECT_THAT(Trail(), IsEmpty()) << "Something is still to claim.";

    // With three left there are no page controls; the potion that fills the stamina dims every button.
    Claim("3");
    Answer("ClaimMail.php", ClaimReply({Gift("1"), Gift("2"), Gift("4")}, 30));
    EXPECT_EQ(Pages(), "none");
    EXPECT_THAT(Rows(), ElementsAre("1", "2", "4"));
    for (const char* sender : {"1", "2", "4"})
        EXPECT_EQ(ClaimLook(sender), "dimmed 0.7") << sender;
    EXPECT_EQ(ClaimAllLook(), "dimmed 0.5");
    EXPECT_EQ(Trail(), "mark");
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(MailWindowTest, ClaimAllGoesDeadAtItsPressAndIsDimmedOnceNothingIsLeft)
{
    SetInbox({Gift("1"), Gift("2")});
    OpenMail();
    ClickOn("claimAllBtn");
    EXPECT_EQ(Sounds(), "CollectShiny");
    EXPECT_EQ(Sent("ClaimAllMail.php"), (Record{{"id", "100001"}, {"token", "tok"}}));

    // It fails: the button stays dead, still glowing, for the life of the window, while single claims still work.
    Refuse("ClaimAllMail.php");
    EXPECT_FALSE(IsLoading());
    const std::vector<std::string> reports = TakeReports();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_TRUE(reports[0].starts_with("MailManager.ClaimMail_Failed: error occured with ")) << reports[0];
    EXPECT_EQ(ClaimAllLook(), "glowing");
    EXPECT_EQ(Platform::StageView().Find("claimAllBtn")->GetCursor(), std::nullopt) << "It no longer answers.";
    ClickOn("claimAllBtn");
    EXPECT_FALSE(IsOpen("ClaimAllMail.php"));
    Claim("1");
    Answer("ClaimMail.php", ClaimReply({Gift("2")}, 21));
    EXPECT_EQ(ClaimAllLook(), "glowing");
    ClickOn("claimAllBtn");
    EXPECT_FALSE(IsOpen("ClaimAllMail.php"));
    EXPECT_EQ(Sounds(), "CollectShiny");

    // Opened again, it is live; a reply without "Mail" leaves an empty inbox and nothing to claim.
    ClickOn("closeBtn");
    OpenMail();
    ClickOn("claimAllBtn");
    Answer("ClaimAllMail.php", R"({"AccountStats": )" + StatsBlock({{"stamina", 26}}) + "}");
    EXPECT_THAT(MailManager::Instance().MailArray(), IsEmpty());
    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_EQ(ClaimAllLook(), "dimmed 0.5");
    EXPECT_EQ(Trail(), "mark");
    EXPECT_FALSE(IsLoading());
}

TEST_F(MailWindowTest, AFailedClaimLeavesTheInboxAndItsButtonsAsTheyWere)
{
    SetInbox({Gift("1"), Gift("2"), Gift("3"), Gift("4")});
    OpenMail();
    ClickOn("nextPage");
    Claim("4");
    Refuse("ClaimMail.php");
    EXPECT_FALSE(IsLoading());
    EXPECT_EQ(Pages(), "2 of 2");
    EXPECT_THAT(Rows(), ElementsAre("4"));
    EXPECT_EQ(ClaimLook("4"), "glowing");
    EXPECT_EQ(ClaimAllLook(), "glowing");
    EXPECT_EQ(TakeReports().size(), 1U);

    // A row that cannot be read fails the claim the same way: the window shows what it showed, and the statistics
    // stay.
    Claim("4");
    Record broken = Gift("9");
    broken.Set("expireDate", "soon");
    Answer("ClaimMail.php", ClaimReply({Gift("1"), broken}, 30));
    EXPECT_FALSE(IsLoading());
    EXPECT_THAT(Rows(), ElementsAre("4"));
    EXPECT_EQ(AccountManager::Instance().Account()->Stats().Stamina(), 20U);
    const std::vector<std::string> reports = TakeReports();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_TRUE(reports[0].starts_with("MailManager.ClaimMail_Failed: WebRequestJsonResponse ERROR: ")) << reports[0];
    EXPECT_THAT(Trail(), IsEmpty());
}

TEST_F(MailWindowTest, AClaimWithoutStatisticsTakesTheClaimedMailOffAndOneWithBadStatisticsChangesNothing)
{
    const std::string inbox = Json::Write(Record{{"Mail", List{Gift("2")}}});
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {inbox, {"2"}},
        {inbox.substr(0, inbox.size() - 1) + R"(, "AccountStats": {"stamina": 30}})", {"1", "2"}},
    };
    for (const auto& [reply, rows] : cases) {
        SCOPED_TRACE(reply);
        SetInbox({Gift("1"), Gift("2")});
        OpenMail();
        Claim("1");
        Answer("ClaimMail.php", reply);
        EXPECT_FALSE(IsLoading());
        EXPECT_EQ(Rows(), rows);
        EXPECT_EQ(ClaimLook("2"), "glowing");
        EXPECT_EQ(AccountManager::Instance().Account()->Stats().Stamina(), 20U);
        EXPECT_EQ(TakeReports().size(), rows.size() - 1);
        ClickOn("closeBtn");
    }
    EXPECT_THAT(Trail(), IsEmpty());
}

TEST_F(MailWindowTest, AClaimAnsweredAfterTheWindowClosedStillTakesTheLoadingWindowAndTheMarkOff)
{
    // As in the game, only the window manager holds the window, so it is gone once it has closed.
    const auto closeMail = [] {
        WindowManager::Instance().RemoveWindow(Cast<MailWindow>(*Platform::StageView().Find("MailWindow")));
    };
    SetInbox({Gift("1")});
    OpenMail();
    Claim("1");
    closeMail();
    Answer("ClaimMail.php", ClaimReply({}, 25));
    EXPECT_FALSE(IsLoading());
    EXPECT_EQ(OpenWindows(), 0U);
    EXPECT_EQ(Trail(), "mark");

    // A failure that comes late only takes the loading window off.
    SetInbox({Gift("1")});
    OpenMail();
    ClickOn("claimAllBtn");
    closeMail();
    Refuse("ClaimAllMail.php");
    EXPECT_EQ(OpenWindows(), 0U);
    EXPECT_EQ(TakeReports().size(), 1U);
    EXPECT_THAT(Trail(), IsEmpty());
}

} // namespace
