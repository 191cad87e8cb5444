/*
 * Exercises the inbox, the claiming and sending of mail, and the items and friends that mail can
 * go to. Each request is answered or refused by the test, and the trail collects the notes of the
 * callbacks together with those of a listener for changed statistics, so the order of the two can
 * be checked. The main rule under test is that a reply which cannot be read changes neither the
 * lists nor the statistics. A block that the reply simply lacks is no failure: its list becomes
 * empty.
 */
#include "tests/Support/CannedGameTest.h"

#include "engine/Managers/EventManager/EventManager.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/MailManager.h"
#include "platform/Data/Json.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;
using testing::IsEmpty;

struct MailTest : CannedGameTest
{
    // The listener writes to the same trail as the callbacks, which is why a claim can read "stats
    // claimed". It is added after the account is loaded, so that loading leaves no note of its
    // own.
    MailTest()
    {
        LoadAccount();
        EventManager::addStaticListener(AccountManager::STATS_CHANGED, Hear("stats"));
    }

    static MailManager& Mails() { return MailManager::Instance(); }

    // A complete row, for a mail without a readable expireDate is refused. The item's id is a
    // number here while the cat's id and the amount are texts, so reading has to convert both
    // ways.
    static Record Gift(std::string_view sender, std::string_view type = "Potion")
    {
        return {{"sender_id", sender},
                {"senderName", "Kit"},
                {"senderCatId", "4"},
                {"item_id", 1},
                {"itemNameID", "StaminaPotionText"},
                {"type", type},
                {"amount", "5"},
                {"expireDate", "2026-05-09 12:00:00"}};
    }

    // Gives the senders in inbox order; as the gifts differ mostly by sender, this is enough to
    // tell which mails are left.
    static std::vector<std::string> Senders()
    {
        std::vector<std::string> senders;
        for (const Ref<Mail>& mail : Mails().MailArray())
            senders.push_back(mail->SenderID());
        return senders;
    }

    static std::vector<std::string> Friends()
    {
        std::vector<std::string> names;
        for (const Ref<MailableFriend>& mailable : Mails().MailableFriendsArray())
            names.push_back(mailable->Name());
        return names;
    }

    // Goes through the account's own ChangeStats, so the listener may leave "stats" in the trail.
    // Tests that use this empty the trail before they go on.
    void SetStamina(int stamina)
    {
        AccountManager::Instance().ChangeStats(Json::Parse(StatsBlock({{"stamina", stamina}})));
    }
};

// With a potion in the inbox, a stamina of 20 makes the mail claimable and 30 does not. One potion
// among other gifts is enough, the type must match in upper and lower case, and an empty inbox is
// not claimable.
TEST_F(MailTest, MailIsClaimableOnlyForAPotionWhileStaminaIsShort)
{
    struct Case
    {
        std::vector<std::string_view> types;
        int stamina;
        bool isClaimable;
    };
    const Case cases[] = {
        {{"Potion"}, 20, true},         {{"Potion"}, 30, false}, {{"Cash"}, 20, false},
        {{"Cash", "Potion"}, 20, true}, {{"potion"}, 20, false}, {{}, 20, false},
    };
    for (const Case& test : cases) {
        SetStamina(test.stamina);
        List inbox;
        for (const std::string_view type : test.types)
            inbox.push_back(Gift("1", type));
        // Replaces the inbox, so no case sees the gifts of the one before.
        Mails().ResetMail(inbox);
        EXPECT_EQ(Mails().IsMailClaimable(), test.isClaimable) << inbox.size() << " " << test.stamina;
    }
    // Drops the notes that the changes of stamina left; they are not what is tested here.
    Trail();
}

TEST_F(MailTest, AMailIsReadFromItsRow)
{
    Mails().AddMail(Gift("200"));
    const Mail& mail = *Mails().MailArray()[0];
    EXPECT_EQ(mail.SenderID(), "200");
    EXPECT_EQ(mail.SenderName(), "Kit");
    EXPECT_EQ(mail.SenderCatID(), 4U);
    EXPECT_EQ(mail.ItemID(), "1");
    EXPECT_EQ(mail.ItemNameID(), "StaminaPotionText");
    EXPECT_EQ(mail.ItemType(), "Potion");
    EXPECT_EQ(mail.ItemAmount(), 5U);
    // The expected date is read by Row from the same text, so the check does not depend on how a
    // text is turned into a point in time.
    EXPECT_EQ(mail.ExpireDate(), Row(Json::Parse(R"({"d": "2026-05-09 12:00:00"})")).Date("d"));

    // Without an expireDate the date's text is empty and the conversion raises. The size stays 1,
    // so a mail that was read only in part does not reach the inbox.
    EXPECT_EQ(ErrorOf([] { Mails().AddMail(Record{{"sender_id", "3"}}); }), "Could not convert:  to Date.");
    EXPECT_EQ(Mails().MailArray().size(), 1U);
}

TEST_F(MailTest, AClaimReplacesTheInboxAndThenTheStatistics)
{
    Mails().ResetMail(List{Gift("1"), Gift("2")});
    Mails().ClaimMail("1", Note("claimed"), Note("failed"));
    EXPECT_EQ(Sent("ClaimMail.php"), (Record{{"id", "100001"}, {"senderId", "1"}, {"token", "tok"}}));
    Answer("ClaimMail.php", Json::Write(Record{{"Mail", List{Gift("2")}},
                                               {"AccountStats", Json::Parse(StatsBlock({{"stamina", 25}}))}}));
    // The listeners for the statistics run before the caller's callback, so a window that redraws
    // in that callback already finds the new stamina and the new inbox.
    EXPECT_EQ(Trail(), "stats claimed");
    EXPECT_THAT(Senders(), ElementsAre("2"));
    EXPECT_EQ(AccountManager::Instance().Account()->Stats().Stamina(), 25U);

    Mails().ClaimAllMail(Note("claimed"), Note("failed"));
    // Claiming everything names no sender; the id and the token are all that is sent.
    EXPECT_EQ(Sent("ClaimAllMail.php"), (Record{{"id", "100001"}, {"token", "tok"}}));
    Answer("ClaimAllMail.php", R"({"Mail": [], "AccountStats": )" + StatsBlock({{"stamina", 30}}) + "}");
    EXPECT_EQ(Trail(), "stats claimed");
    EXPECT_THAT(Senders(), IsEmpty());
    EXPECT_THAT(TakeReports(), IsEmpty());
}

// Each case starts with one mail from "3" and a stamina of 20, so these values in a row mean that
// nothing was applied. The last three cases each pair a good block with a bad one, in both
// directions: the two blocks must both be read before either is applied, or one of them would show
// a change.
TEST_F(MailTest, AClaimReplyIsAppliedWholeOrNotAtAll)
{
    const std::string gift = Json::Write(List{Gift("2")});
    struct Case
    {
        std::string reply;
        // The notes expected in order; "stats" is among them only where the reply carries
        // statistics that can be read.
        std::string trail;
        std::vector<std::string> senders;
        std::uint32_t stamina;
    };
    const Case cases[] = {
        // A block that the reply does not carry: no mail left, or no statistics to announce.
        {R"({"Mail": )" + gift + "}", "claimed", {"2"}, 20},
        {"{}", "claimed", {}, 20},
        {R"({"AccountStats": )" + StatsBlock({{"stamina", 25}}) + "}", "stats claimed", {}, 25},
        // A block that cannot be read leaves the inbox and the statistics as they were.
        {R"({"Mail": )" + gift + R"(, "AccountStats": {"stamina": 25}})", "failed", {"3"}, 20},
        {R"({"Mail": )" + gift + R"(, "AccountStats": )" + StatsBlock({{"paymentTime", "soon"}}) + "}",
         "failed",
         {"3"},
         20},
        {R"({"Mail": {}, "AccountStats": )" + StatsBlock({{"stamina", 25}}) + "}", "failed", {"3"}, 20},
    };
    for (const Case& test : cases) {
        // Adds the reply to the message of a failed check, as the cases share the same lines.
        SCOPED_TRACE(test.reply);
        Mails().ResetMail(List{Gift("3")});
        Mails().ClaimAllMail(Note("claimed"), Note("failed"));
        Answer("ClaimAllMail.php", test.reply);
        EXPECT_EQ(Trail(), test.trail);
        EXPECT_EQ(Senders(), test.senders);
        EXPECT_EQ(AccountManager::Instance().Account()->Stats().Stamina(), test.stamina);
        // Kept in a variable because taking the reports empties them, and the branches below need
        // the same list.
        const std::vector<std::string> reports = TakeReports();
        if (test.trail == "failed")
            EXPECT_THAT(reports, ElementsAre(testing::StartsWith("MailManager.ClaimMail_Failed: ")));
        else
            EXPECT_THAT(reports, IsEmpty());
        // Puts the stamina back to 20 after a case that raised it to 25; the trail is then emptied
        // so that the next case does not see this change.
        SetStamina(20);
        Trail();
    }
}

TEST_F(MailTest, AClaimThatFailsIsReportedAndLeavesTheInbox)
{
    Mails().ResetMail(List{Gift("1")});
    Mails().ClaimMail("1", Note("claimed"), Note("failed"));
    Refuse("ClaimMail.php");
    EXPECT_EQ(Trail(), "failed");
    EXPECT_THAT(TakeReports(), ElementsAre(testing::StartsWith("MailManager.ClaimMail_Failed: error occured with ")));

    // The gift from "2" before this one is good, and so are the statistics. The inbox must still
    // hold "1" and the stamina 20, so one bad date undoes the whole reply.
    Record unreadable = Gift("3");
    unreadable.Set("expireDate", "soon");
    Mails().ClaimAllMail(Note("claimed"), Note("failed"));
    Answer("ClaimAllMail.php", Json::Write(Record{{"Mail", List{Gift("2"), unreadable}},
                                                  {"AccountStats", Json::Parse(StatsBlock({{"stamina", 25}}))}}));
    EXPECT_EQ(Trail(), "failed");
    // A claim of all mail reports under the same label as a claim of one. The error raised while
    // reading is put behind a prefix of its own, which tells it from a refused request.
    EXPECT_THAT(TakeReports(), ElementsAre("MailManager.ClaimMail_Failed: WebRequestJsonResponse ERROR: Could not "
                                           "convert: soon to Date."));
    EXPECT_THAT(Senders(), ElementsAre("1"));
    EXPECT_EQ(AccountManager::Instance().Account()->Stats().Stamina(), 20U);
}

TEST_F(MailTest, ASendSendsThePayloadAndTheReplyGivesTheFriendsLeft)
{
    Mails().AddMailableFriend(Record{{"id", "200"}, {"name", "Kit"}, {"cat_idFK", "4"}});
    Mails().AddMailableFriend(Record{{"id", "300"}, {"name", "Mog"}, {"cat_idFK", 5}});
    EXPECT_EQ(Mails().MailableFriendsArray()[0]->CatID(), 4U);
    EXPECT_EQ(Mails().MailableFriendsArray()[0]->ID(), "200");

    const Record payload{
        {"id", "100001"}, {"receiver_ids", "200"}, {"friendsIds", "300,200"}, {"item_id", "1"}, {"token", "tok"}};
    Mails().SendMail(payload, Note("sent"), Note("failed"));
    // The payload goes out as the caller made it; the manager adds nothing to it.
    EXPECT_EQ(Sent("InsertMail.php"), payload);
    Answer("InsertMail.php", R"({"MailableFriends": [{"id": "300", "name": "Mog", "cat_idFK": 5}]})");
    EXPECT_EQ(Trail(), "sent");
    // The reply names one of the two friends, so the list is replaced by it and not added to.
    EXPECT_THAT(Friends(), ElementsAre("Mog"));

    Mails().SendMail(payload, Note("sent"), Note("failed"));
    Refuse("InsertMail.php");
    EXPECT_EQ(Trail(), "failed");
    EXPECT_THAT(TakeReports(), ElementsAre(testing::StartsWith("MailManager.MailSent_Failed: error occured with ")));
    EXPECT_THAT(Friends(), ElementsAre("Mog"));

    // A reply without the friends left leaves none, as an empty list does; one whose friends cannot be read leaves
    // the list as it was.
    const std::pair<std::string_view, std::vector<std::string>> replies[] = {
        {R"({"MailableFriends": [{"id": "200", "name": "Kit"}]})", {"Kit"}},
        {R"({"MailableFriends": []})", {}},
        {"{}", {}},
    };
    // The replies build on each other: Mog gives way to Kit, and then the list is empty. It has to
    // end empty, because the next loop adds Kit and expects nobody else.
    for (const auto& [reply, friends] : replies) {
        Mails().SendMail(payload, Note("sent"), Note("failed"));
        Answer("InsertMail.php", reply);
        EXPECT_EQ(Trail(), "sent") << reply;
        EXPECT_EQ(Friends(), friends) << reply;
    }
    // In the second reply a good row for Mog comes before the 7 that cannot be read. Mog must not
    // appear, so the rows may not be added to the list while they are being read.
    for (const std::string_view reply :
         {R"({"MailableFriends": {"id": "300"}})", R"({"MailableFriends": [{"id": "300", "name": "Mog"}, 7]})"}) {
        Mails().AddMailableFriend(Record{{"id", "200"}, {"name", "Kit"}});
        Mails().SendMail(payload, Note("sent"), Note("failed"));
        Answer("InsertMail.php", reply);
        EXPECT_EQ(Trail(), "failed") << reply;
        EXPECT_THAT(Friends(), ElementsAre("Kit")) << reply;
        EXPECT_THAT(TakeReports(), ElementsAre(testing::StartsWith("MailManager.MailSent_Failed: ")));
        // Empties the manager's own list through the reference it hands out; otherwise the second
        // round would start with Kit in it twice.
        Mails().MailableFriendsArray().clear();
    }
}

TEST_F(MailTest, ItemsAreFoundFromTheLastAndOnlyAPotionHasAPicture)
{
    Mails().AddMailItems(
        Record{{"id", 1}, {"itemNameID", "Small"}, {"type", "Potion"}, {"amount", "5"}, {"lvlUnlocked", 3}});
    // The id is the text "1" here and the number 1 above, and both count as the same id. The
    // search gives the item added last, "Large", while "Small" stays first in the list. This row
    // has no amount or level and is accepted all the same.
    Mails().AddMailItems(Record{{"id", "1"}, {"itemNameID", "Large"}, {"type", "Potion"}});
    ASSERT_TRUE(Mails().GetMailableItem("1"));
    EXPECT_EQ(Mails().GetMailableItem("1")->ItemNameID(), "Large");
    EXPECT_EQ(Mails().MailItemsArray()[0]->ItemAmount(), 5U);
    EXPECT_EQ(Mails().MailItemsArray()[0]->LevelUnlocked(), 3U);
    EXPECT_FALSE(Mails().GetMailableItem("2"));

    const Ref<Sprite> picture = MailManager::GetImage("Potion");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->ClassName(), "StaminaPotion");
    // Each call makes a new sprite, so a caller can place or change its picture without touching
    // another's.
    EXPECT_NE(MailManager::GetImage("Potion"), picture);
    // The type is matched exactly: a small first letter gives null, just as a type without a
    // picture does.
    EXPECT_FALSE(MailManager::GetImage("potion"));
    EXPECT_FALSE(MailManager::GetImage("Cash"));
}

} // namespace
