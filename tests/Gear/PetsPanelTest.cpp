/*
 * Checks the cards of the pets screen on canned replies: which buttons each pet offers, what a
 * click sends and how the cards follow the answer. The fixture gives the pets manager one pet for
 * each state, and a test shows the screen only after its data is set, because the cards are built
 * from it. A click leaves a request open until the test answers or refuses it, so the loading
 * window can be seen both before and after. `Holds` and `IsBadgeOn` read the badge from the
 * display tree, not from the account.
 */
#include "GearFixture.h"

#include "engine/Assets/ObjectGallery/ObjectGallery.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/PetsManager.h"
#include "game/Screens/PetsScreen.h"
#include "platform/Display/StageView.h"

namespace {

using namespace BosswickCom;
using namespace Tests;

constexpr std::string_view UPGRADE = "BuyBtnCash";
constexpr std::string_view UNLOCK = "BuyBtnGoldfish";
constexpr std::string_view EQUIP = "ButtonTextfield";

// Searches the whole tree below the parent by class name. The parent itself is not compared, and a
// child that is not a sprite is compared but not searched further.
bool Holds(const Sprite& parent, std::string_view className)
{
    for (const Ref<DisplayObject>& child : parent.Children()) {
        const auto* sprite = dynamic_cast<const Sprite*>(child.Get());
        if (child->ClassName() == className || (sprite && Holds(*sprite, className)))
            return true;
    }
    return false;
}

/// Whether the equipped badge lies on the card of that pet.
bool IsBadgeOn(std::string_view id)
{
    // The pets screen must be showing. Only the current page is searched, so the answer is also
    // false for a pet on another page.
    const auto& gallery = Cast<ObjectGallery>(*Platform::StageView().Find("ObjectGallery"));
    for (const Ref<GalleryItem>& item : gallery.CurrentPageObjects())
        if (item->ID() == id)
            return Holds(Cast<Sprite>(item->DisObject()), "SaleTag");
    return false;
}

// One pet for each state of a card: 1 is owned and can be upgraded, 2 is equipped and at its
// highest level, 3 may be unlocked since 12 is past its level 10, and 4 stays locked until level
// 20.
struct PetsPanelTest : GearFixture
{
    PetsPanelTest()
    {
        // The account is at level 12 and has pet 2 equipped.
        SetPets({Pet("1", {{"lvlUnlocked", 1}, {"level", 3}, {"maxLevel", 5}}),
                 Pet("2", {{"isUnlocked", 1}, {"level", 5}, {"maxLevel", 5}}), Pet("3", {{"lvlUnlocked", 10}}),
                 Pet("4", {{"lvlUnlocked", 20}})});
    }
};

TEST_F(PetsPanelTest, EachCardShowsTheButtonsOfItsOneState)
{
    Show<PetsScreen>();
    EXPECT_NE(FindButton(UPGRADE, "1"), nullptr) << "Offered from level 1, so owned though its flag is not set.";
    EXPECT_NE(FindButton(EQUIP, "1"), nullptr);
    EXPECT_EQ(FindButton(UNLOCK, "1"), nullptr);

    EXPECT_EQ(FindButton(UPGRADE, "2"), nullptr) << "At its highest level.";
    EXPECT_EQ(FindButton(EQUIP, "2"), nullptr) << "Equipped already.";
    EXPECT_TRUE(IsBadgeOn("2"));
    EXPECT_FALSE(IsBadgeOn("1"));

    EXPECT_NE(FindButton(UNLOCK, "3"), nullptr);
    EXPECT_EQ(FindButton(EQUIP, "3"), nullptr);
    for (const std::string_view clip : {UPGRADE, UNLOCK, EQUIP})
        EXPECT_EQ(FindButton(clip, "4"), nullptr) << "Locked by level: " << clip;
    EXPECT_TRUE(Shows("\"Level 20\""));
    EXPECT_EQ(ShownPage(), "1") << "The pager shows for a single page too.";
}

TEST_F(PetsPanelTest, EquippingMovesTheBadgeWithoutASound)
{
    Show<PetsScreen>();
    ClickButton(EQUIP, "1");
    // Equipping and upgrading are silent here, unlike the buy button of the weapons, which plays
    // `ButtonClick`.
    EXPECT_EQ(Sounds(), "");
    EXPECT_TRUE(Shows("LoadingWindow"));
    EXPECT_EQ(Value(Sent("EquipPet.php")), Value(Record{{"id", "100001"}, {"petId", "1"}, {"token", "tok"}}));
    Answer("EquipPet.php", AccountReply({{"pet_idFK", 1}}));
    EXPECT_FALSE(Shows("LoadingWindow"));
    EXPECT_TRUE(IsBadgeOn("1"));
    EXPECT_FALSE(IsBadgeOn("2"));
    EXPECT_EQ(FindButton(EQUIP, "1"), nullptr);
    // Pet 2 is still owned, so losing the badge gives its card the equip button back.
    EXPECT_NE(FindButton(EQUIP, "2"), nullptr);
}

TEST_F(PetsPanelTest, AnUpgradeIsCappedByTheLevelsLeftAndSentFromTheQuantity)
{
    // 950 pays for three whole upgrades at 300, but from level 3 to 5 only two remain, so the
    // window offers the smaller number. Two upgrades cost 600, which is why the reply below leaves
    // 350.
    ChangeStats({{"cash", 950}});
    SetPets({Pet("1", {{"lvlUnlocked", 1}, {"level", 3}, {"maxLevel", 5}, {"upgradeCost", 300}})});
    Show<PetsScreen>();
    ClickButton(UPGRADE, "1");
    EXPECT_EQ(Sounds(), "");
    EXPECT_EQ(Message("qtyInputTf"), "2") << "Three levels are paid for, but two are left.";
    ConfirmQuantity("2");
    EXPECT_FALSE(Shows("ConfirmWindow")) << "The quantity sends the upgrade.";
    EXPECT_TRUE(Shows("LoadingWindow"));
    EXPECT_EQ(Value(Sent("UpdateAccountPets.php")),
              Value(Record{{"id", "100001"}, {"petId", "1"}, {"token", "tok"}, {"quantity", "2"}}));
    Answer("UpdateAccountPets.php",
           R"({"AccountStats": )" + StatsBlock({{"cash", 350}}) + R"(, "Pets": )" +
               Rows({Pet("1", {{"lvlUnlocked", 1}, {"level", 5}, {"maxLevel", 5}, {"upgradeCost", 300}})}) + "}");
    EXPECT_FALSE(Shows("LoadingWindow"));
    EXPECT_EQ(FindButton(UPGRADE, "1"), nullptr) << "At its highest level now.";
    EXPECT_TRUE(Shows("\"Kitten Lv. 5\""));
}

TEST_F(PetsPanelTest, TheCardsShowThePetsOfAReplyWithoutStatisticsAndNothingOfOneWithBadStatistics)
{
    // The closing brace is left off so that each reply can end in its own way: the first closes at
    // once, the second adds statistics whose cash is a list instead of a number.
    const std::string pets = R"({"Pets": )" + Rows({Pet("1", {{"lvlUnlocked", 1}, {"level", 4}, {"maxLevel", 5}})});
    for (const std::string& reply : {pets + "}", pets + R"(, "AccountStats": [{"cash": [1]}]})"}) {
        SCOPED_TRACE(reply);
        // Puts the pet back to level 3 for each round, since the first round leaves it at level 4.
        SetPets({Pet("1", {{"lvlUnlocked", 1}, {"level", 3}, {"maxLevel", 5}})});
        Show<PetsScreen>();
        ClickButton(UPGRADE, "1");
        ConfirmQuantity("1");
        Answer("UpdateAccountPets.php", reply);
        const bool isApplied = reply == pets + "}";
        EXPECT_FALSE(Shows("LoadingWindow"));
        EXPECT_TRUE(Shows(isApplied ? "\"Kitten Lv. 4\"" : "\"Kitten Lv. 3\""));
        // The pet's row is sound in both replies, and in the second it even stands before the
        // statistics. It must still not be applied there: a reply counts as a whole or not at all.
        EXPECT_EQ(PetsManager::Instance().GetPet("1")->Level(), isApplied ? 4U : 3U);
        EXPECT_EQ(TakeReports().size(), isApplied ? 0U : 1U);
    }
}

TEST_F(PetsPanelTest, TooLittleCashOrTooFewGoldfishOpenANoticeAndSendNothing)
{
    // The goldfish are one short of the 40 that an unlock costs, so this tests the edge of the
    // price and not just an empty purse.
    ChangeStats({{"cash", 99.5}, {"goldFish", 39}});
    Show<PetsScreen>();
    ClickButton(UPGRADE, "1");
    EXPECT_TRUE(Shows("\"Too little cash\""));
    ClickOn("closeBtn");
    ClickButton(UNLOCK, "3");
    EXPECT_TRUE(Shows("\"Too few goldfish\""));
    EXPECT_FALSE(Shows("ConfirmWindow"));
    // No request is waiting for an answer, so both clicks stopped at the notice.
    EXPECT_TRUE(network.open.empty());
}

TEST_F(PetsPanelTest, AnUnlockConfirmsThePriceAndRebuildsOnThePageShown)
{
    // Six pets fill more than one page, which puts pet 5 on the second. A rebuild that went back
    // to the start would show up as page 1.
    SetPets({Pet("1", {{"lvlUnlocked", 1}}), Pet("2", {{"isUnlocked", 1}}), Pet("3"), Pet("4"), Pet("5"), Pet("6")});
    Show<PetsScreen>();
    ClickOn("nextPage");
    ASSERT_EQ(ShownPage(), "2");
    ClickButton(UNLOCK, "5");
    EXPECT_EQ(Message("confirmTf"), "Take in the Kitten for 40?");
    ClickOn("confirmBtn");
    EXPECT_TRUE(Shows("LoadingWindow"));
    EXPECT_EQ(Value(Sent("UnlockPet.php")), Value(Record{{"id", "100001"}, {"petId", "5"}, {"token", "tok"}}));
    // The reply carries the whole list again, with only pet 5 changed.
    Answer("UnlockPet.php", R"({"AccountStats": )" + StatsBlock({{"goldFish", 10}}) + R"(, "Pets": )" +
                                Rows({Pet("1", {{"lvlUnlocked", 1}}), Pet("2", {{"isUnlocked", 1}}), Pet("3"), Pet("4"),
                                      Pet("5", {{"isUnlocked", 1}}), Pet("6")}) +
                                "}");
    EXPECT_FALSE(Shows("LoadingWindow"));
    EXPECT_EQ(ShownPage(), "2");
    EXPECT_NE(FindButton(EQUIP, "5"), nullptr);
    EXPECT_EQ(FindButton(UNLOCK, "5"), nullptr);
    // The reply leaves 10 goldfish, fewer than an unlock costs, yet the button stays: the price is
    // checked on the click, not when the card is drawn.
    EXPECT_NE(FindButton(UNLOCK, "6"), nullptr);
}

TEST_F(PetsPanelTest, AFailedRequestTakesTheLoadingWindowOffAndLeavesTheCardsAsTheyWere)
{
    struct Case
    {
        // An empty `reply` means that the request is refused. `report` is the start of the message
        // expected, empty where none is awaited.
        std::string_view button, id, script, reply, report;
    };
    // Enough of both currencies, so that each click leads to a request and not to a notice.
    ChangeStats({{"cash", 1000}, {"goldFish", 100}});
    Show<PetsScreen>();
    // The screen is shown once, before the loop, so every case works on the cards that the failure
    // before it left behind.
    for (const Case& c : {Case{EQUIP, "1", "EquipPet.php", "", "AccountManager.AccountPet_Failed: "},
                          Case{EQUIP, "1", "EquipPet.php", "{}", ""},
                          Case{UNLOCK, "3", "UnlockPet.php", "", "PetsManager.UnlockPet_Failed: "},
                          Case{UPGRADE, "1", "UpdateAccountPets.php", "", "PetsManager.UnlockPet_Failed: "}}) {
        ClickButton(c.button, c.id);
        // Equipping sends at once, an unlock asks in the confirm window and an upgrade in the
        // quantity window. Both windows name their button `confirmBtn`, so one click serves for
        // either.
        if (Shows("ConfirmWindow") || Shows("QuantityWindow"))
            ClickOn("confirmBtn");
        ASSERT_TRUE(Shows("LoadingWindow")) << c.script;
        if (c.reply.empty())
            Refuse(c.script);
        else
            Answer(c.script, c.reply);
        EXPECT_FALSE(Shows("LoadingWindow")) << c.script;
        const std::vector<std::string> reports = TakeReports();
        // Only as much of the message as the expected text is long gets compared, so the details
        // after the prefix may vary. The test for an empty list keeps `front` from being called on
        // it.
        EXPECT_EQ(reports.empty() ? "" : reports.front().substr(0, c.report.size()), c.report) << c.script;
        EXPECT_TRUE(IsBadgeOn("2")) << c.script;
        EXPECT_NE(FindButton(c.button, c.id), nullptr) << "Still there, and answering: " << c.script;
    }
    EXPECT_EQ(AccountManager::Instance().Account()->PetID(), 2U);
}

} // namespace
