#include "../Shell/TownFixture.h"

#include "engine/Assets/ObjectGallery/ObjectGallery.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/BattleManager.h"
#include "game/Managers/EmpireManager.h"
#include "game/Managers/OpponentsManager.h"
#include "game/Managers/PetsManager.h"
#include "game/Managers/WeaponsManager.h"
#include "game/UI/TutorialManager.h"

namespace {

using namespace BosswickCom;
using namespace Tests;

// Goes through the account manager at each call, so a call made after a reply sees the new
// figures. It needs an account to be loaded already.
const AccountStats& Stats()
{
    return AccountManager::Instance().Account()->Stats();
}

/// The gallery that a screen's panel shows; null when there is none.
const ObjectGallery* FindGallery(const Sprite& parent)
{
    // The search goes depth first in child order, so the first gallery met is the one returned.
    // Children that are neither a gallery nor a sprite are passed over.
    for (const Ref<DisplayObject>& child : parent.Children()) {
        if (const auto* gallery = dynamic_cast<const ObjectGallery*>(child.Get()))
            return gallery;
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.Get()))
            if (const ObjectGallery* gallery = FindGallery(*sprite))
                return gallery;
    }
    return nullptr;
}

/// Every part of every card that shows lies inside its card.
void ExpectTidyCards(const Sprite& screen)
{
    const ObjectGallery* gallery = FindGallery(screen);
    // An `ASSERT` in a helper returns from the helper only. The calling test is marked as failed
    // but carries on with its next line.
    ASSERT_NE(gallery, nullptr);
    for (const Ref<GalleryItem>& item : gallery->CurrentPageObjects()) {
        const auto& card = Cast<Sprite>(item->DisObject());
        const Rect frame = card.OwnBounds();
        // The union with a part equals the frame only when the part adds nothing to it. A frame
        // from 0 to 100 with a part reaching 105 gives a union up to 105, so the check fails and
        // names the card and the part.
        for (const Ref<DisplayObject>& part : card.Children())
            EXPECT_EQ(frame.Union(part->Bounds()), frame) << "On card " << item->ID() << ": " << part->ClassName();
    }
}

/// A new player's town on the stand-in, who has seen every note of the tutorial in this run.
struct GearInTownTest : TownFixture
{
    GearInTownTest()
    {
        SeeEveryNote();
        ShowMain();
    }

    // Goes back from a gear screen to the main one. The wait gives the change of screen time to
    // finish, since the next `Enter` needs a button of the main screen.
    void Leave()
    {
        ClickOn("BackArrow");
        Host().Wait(1100);
    }

    /// Wins fights on the stand-in until the player has that level.
    void WinUntilLevel(std::uint32_t level)
    {
        // Works through the managers alone, without a click, so it can run before any screen is
        // entered.
        BattleManager& battle = BattleManager::Instance();
        // The cap of 40 fights keeps the loop from running for ever if the level stops rising; the
        // assertion after it then fails.
        for (int fight = 0; fight < 40 && Stats().Level() < level; ++fight) {
            // The id is read anew for each fight and copied into a string, so it stays valid
            // whatever the replies do to the list. The list must not be empty.
            const std::string opponent = OpponentsManager::Instance().OpponentsArray().front()->ID();
            // The battle's data is asked for first, and the wait lets its reply in before the
            // results are sent.
            battle.GetBattleData(AccountManager::Instance().Account()->ID(), opponent, nullptr, nullptr);
            Host().Wait(0);
            // The reply's statistics are applied here by hand. The loop's condition reads the
            // level from them, so without this step the fights would not be seen to raise it.
            battle.DoBattleResults(true, Callback<const Value&>::Unowned([](const Value& reply) {
                                       AccountManager::Instance().ChangeStats(reply["AccountStats"]);
                                   }),
                                   nullptr);
            Host().Wait(0);
            // The squad is emptied so that the next fight does not start with the members of this
            // one.
            battle.RemoveAllSquadMembers();
        }
        ASSERT_GE(Stats().Level(), level);
    }
};

TEST_F(GearInTownTest, ANewPlayerBuysWeaponsByClicks)
{
    Enter("WeaponsBtn", "WeaponsScreen");
    Shot("weapons-new");
    const double cash = Stats().Currency().Cash();
    ClickOn("BuyBtnCash");
    EXPECT_EQ(Sounds(), "ButtonClick");
    // No quantity is typed, so the confirm takes the amount with which the window opened. The 6
    // expected below is therefore the cap itself.
    ClickOn("confirmBtn");
    EXPECT_TRUE(Shows("LoadingWindow"));
    Host().Wait(500);
    EXPECT_FALSE(Shows("LoadingWindow"));
    // The list runs from the largest id to the smallest, so weapon 1 is its last entry; the
    // assertion on the id guards that assumption.
    const Ref<WeaponObject> bat = WeaponsManager::Instance().Weapons().back();
    ASSERT_EQ(bat->ID(), 1U);
    EXPECT_EQ(bat->AmountOwned(), 6U) << "As many as may be owned, which the cash pays for.";
    EXPECT_DOUBLE_EQ(Stats().Currency().Cash(), cash - 6 * bat->Cost());
    EXPECT_TRUE(Shows("\"Owned: 6\""));
}

TEST_F(GearInTownTest, APetIsUpgradedUnlockedAndEquippedByClicks)
{
    // Raised before the pets screen is entered, so that its cards are built for the new level.
    WinUntilLevel(5);
    Enter("PetsBtn", "PetsScreen");
    Shot("pets-new");
    PetsManager& pets = PetsManager::Instance();
    const std::uint32_t kitten = pets.GetPet("1")->Level();
    ClickOn("BuyBtnCash");
    ClickOn("confirmBtn");
    Host().Wait(500);
    EXPECT_GT(pets.GetPet("1")->Level(), kitten);

    // The unlock has to precede the equip below, because a pet still to be unlocked has no equip
    // button.
    ClickOn("BuyBtnGoldfish");
    ClickOn("confirmBtn");
    Host().Wait(500);
    EXPECT_TRUE(pets.GetPet("2")->IsUnlocked());

    // Equipping opens no window to confirm; the click alone sends the request.
    ClickOn("ButtonTextfield");
    Host().Wait(500);
    EXPECT_EQ(AccountManager::Instance().Account()->PetID(), 2U);
    EXPECT_FALSE(Shows("LoadingWindow"));
    Shot("pets-after");
}

TEST_F(GearInTownTest, AHoldingIsRaisedByClicks)
{
    Enter("EmpireBtn", "EmpireScreen");
    Shot("empire-new");
    const std::uint32_t goldfish = Stats().Currency().GoldFish();
    ClickOn("BuyBtnGoldfish");
    // A holding takes two confirms: the first accepts the quantity, the second the purchase. With
    // only one, no request would go out.
    ClickOn("confirmBtn");
    ClickOn("confirmBtn");
    Host().Wait(500);
    const Ref<EmpireItem> gym = EmpireManager::Instance().GetEmpireItem("1");
    EXPECT_GT(gym->CurrentLevel(), 0U);
    // The level stands for the number of levels bought, which is right only for a holding that
    // starts at level 0.
    EXPECT_EQ(Stats().Currency().GoldFish(), goldfish - gym->CurrentLevel() * gym->Cost());
}

TEST_F(GearInTownTest, ARichPlayerAtAHighLevelSeesTidyCards)
{
    MakeRich(99, 1);
    // Nine-digit figures and the longest names on every card.
    List pets;
    List weapons;
    // The rows mix the states of a card. Odd ids ask for level 51 (1 + 1 * 50) and even ones for
    // level 1, except 8, which asks for a nine-digit level. Ids 3 and 6 are unlocked by their
    // flag. Each level is 9 below its highest, so an upgrade is still possible.
    for (int id = 1; id <= 8; ++id)
        pets.push_back(Record{{"id", id},
                              {"name_id", "NinjaGirlText"},
                              {"attack", 123456789},
                              {"defense", 987654321},
                              {"heal", 123456789},
                              {"healCooldown", 16},
                              {"level", 123456780},
                              {"maxLevel", 123456789},
                              {"upgradeCost", 123456789},
                              {"unlockCost", 987654321},
                              {"lvlUnlocked", id == 8 ? 123456789 : 1 + id % 2 * 50},
                              {"isUnlocked", id % 3 == 0}});
    // Weapon 40 alone is locked by its level, and the rest are open from level 1. With `owned` 9
    // below `maxOwned`, no card has reached its limit.
    for (int id = 1; id <= 40; ++id)
        weapons.push_back(Record{{"id", id},
                                 {"name", "StealthFighterText"},
                                 {"attack", 123456789},
                                 {"defense", 987654321},
                                 {"cost", 123456789},
                                 {"lvlUnlocked", id == 40 ? 123456789 : 1},
                                 {"owned", 123456780},
                                 {"maxOwned", 123456789}});
    // The managers are filled before a screen is entered, since the cards are built from their
    // lists.
    PetsManager::Instance().ResetPets(Value(pets));
    WeaponsManager::Instance().ResetWeapons(Value(weapons));
    // The first holding is open and part of the way up, the second locked by its level, so both
    // kinds of card are measured.
    EmpireManager::Instance().ResetEmpireItems(Value(List{Record{{"id", 1},
                                                                 {"name_id", "MilkSpeakeasyText"},
                                                                 {"type_name_id", "MorePurrweedText"},
                                                                 {"upgrade_cost", 987654321},
                                                                 {"level_unlocked", 1},
                                                                 {"currentLevel", 123456789},
                                                                 {"max_Level", 987654321},
                                                                 {"production_increase", 5},
                                                                 {"total_production", "123456789"}},
                                                          Record{{"id", 2},
                                                                 {"name_id", "MilkSpeakeasyText"},
                                                                 {"type_name_id", "MoreExperienceText"},
                                                                 {"upgrade_cost", 1},
                                                                 {"level_unlocked", 123456789},
                                                                 {"currentLevel", 0},
                                                                 {"max_Level", 20},
                                                                 {"production_increase", 5},
                                                                 {"total_production", "0"}}}));
    // Looks up the container's first child at each call. A reference kept from one screen would no
    // longer be the one shown after `Leave` and the next `Enter`.
    const auto screen = []() -> const Sprite& {
        return Cast<Sprite>(ScreenManager::Instance().getSceneContainer().ChildAt(0));
    };
    Enter("PetsBtn", "PetsScreen");
    Shot("pets-rich");
    ExpectTidyCards(screen());
    // `ExpectTidyCards` sees only the cards of the current page, so the second page needs a check
    // of its own.
    ClickOn("nextPage");
    Shot("pets-rich-2");
    ExpectTidyCards(screen());
    Leave();
    Enter("WeaponsBtn", "WeaponsScreen");
    Shot("weapons-rich");
    ExpectTidyCards(screen());
    // Six clicks lead from page 1 to page 7, where the locked weapon 40 is expected.
    for (int page = 2; page <= 7; ++page)
        ClickOn("nextPage");
    EXPECT_TRUE(Shows("\"Level 123456789\""));
    Shot("weapons-rich-7");
    ExpectTidyCards(screen());
    Leave();
    Enter("EmpireBtn", "EmpireScreen");
    Shot("empire-rich");
    ExpectTidyCards(screen());
}

} // namespace
