#include "../Shell/TownFixture.h"
#include "SquadView.h"

#include "engine/Assets/ObjectGallery/ObjectGallery.h"
#include "engine/Managers/AudioManager/AudioManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/BattleManager.h"
#include "game/Managers/SquadMembersManager.h"
#include "game/UI/SquadMembersUI.h"
#include "platform/Display/StageView.h"
#include "platform/Text/TextField.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using SquadView::ShownCards;
using testing::Contains;
using testing::Not;

/// A new player's town on the stand-in, who has seen every note of the tutorial in this run.
struct SquadInTownTest : TownFixture
{
    SquadInTownTest()
    {
        AudioManager::Instance().addSoundFX("ConfirmBtnClicked", AudioConstants::CONFIRM_BUTTON_CLICK);
        AudioManager::Instance().addSoundFX("PagingBtnClick", AudioConstants::PAGE_BTN_CLICK);
        SeeEveryNote();
        ShowMain();
    }

    static SquadMembersManager& Squad() { return SquadMembersManager::Instance(); }
    static std::uint32_t Goldfish() { return AccountManager::Instance().Account()->Stats().Currency().GoldFish(); }

    /// Clicks the square of the squad bar at that place from the left, and lets the window fade in.
    void ClickSquare(std::size_t place)
    {
        // The first child of the bar is the row that holds the squares, so place is a child index
        // from 0: ClickSquare(0) opens the slot that InSlot knows as 1.
        const auto& row = Cast<Sprite>(Cast<Sprite>(*Platform::StageView().Find("SquadMembersUI")).ChildAt(0));
        Host().Click(SquadView::Middle(row.ChildAt(place)));
        Host().Wait(500);
        ASSERT_TRUE(Shows("SelectSquadMembersWindow"));
    }

    void Choose(std::string_view friendId)
    {
        const SpriteAsButton* button = SquadView::CardButton(friendId);
        ASSERT_TRUE(button) << friendId;
        Host().Click(SquadView::Middle(*button));
    }

    /// The friend's id in the slot of that id, or none.
    static std::string InSlot(std::uint32_t slot)
    {
        for (const Ref<SquadMember>& member : Squad().SquadMembersArray())
            if (member->UnlockID() == slot)
                return member->ID();
        return "none";
    }
};

TEST_F(SquadInTownTest, ASlotIsBoughtThenRefilledForFreeAndTheFriendFightsBesideThePlayer)
{
    ASSERT_EQ(Goldfish(), 300U);
    // The result is dropped on purpose. Sounds hands over what was played since it was last asked,
    // so this call takes away the sounds of getting into town and the next one reports the click
    // on the square alone.
    Sounds();
    ClickSquare(0);
    EXPECT_EQ(Sounds(), "ButtonClick");
    Shot("squad-window-new-player");
    const std::vector<std::string> offered = ShownCards();
    ASSERT_EQ(offered.size(), 3U) << "The three friends who play.";
    EXPECT_TRUE(Shows("\"50\"")) << "The first slot's cost.";

    Choose(offered[0]);
    EXPECT_TRUE(Shows("\"Open this place in your squad for 50 goldfish?\""));
    ClickOn("confirmBtn");
    EXPECT_TRUE(Shows("LoadingWindow"));
    Host().Wait(100);
    EXPECT_FALSE(Shows("LoadingWindow"));
    EXPECT_FALSE(Shows("SelectSquadMembersWindow"));
    // 300 goldfish less the slot's cost of 50. The same 250 after the refill shows that changing
    // the friend in a bought slot takes nothing.
    EXPECT_EQ(Goldfish(), 250U);
    EXPECT_EQ(InSlot(1), offered[0]);
    Shot("town-squad-bar-after-buy");

    // What the server holds, read afresh.
    AccountManager::Instance().GetAccountInfo(std::string(PLAYER), nullptr, nullptr);
    Host().Wait(100);
    EXPECT_EQ(Goldfish(), 250U);

    // The filled square opens for free, and another friend takes the place at once.
    ClickSquare(0);
    EXPECT_FALSE(Shows("BuyBtnGoldfish"));
    EXPECT_THAT(ShownCards(), Not(Contains(offered[0]))) << "A friend in the squad is not on offer.";
    // at(0) throws on an empty page, so a missing second friend fails the test here and not later
    // in Choose.
    const std::string other = ShownCards().at(0);
    Choose(other);
    EXPECT_FALSE(Shows("ConfirmWindow"));
    Host().Wait(100);
    EXPECT_FALSE(Shows("SelectSquadMembersWindow"));
    EXPECT_EQ(InSlot(1), other);
    EXPECT_EQ(Goldfish(), 250U);

    Enter("BattleBtn", "OpponentsScreen");
    ClickOn("ButtonTextfield");
    Host().Wait(1500);
    ASSERT_TRUE(Shows("BattleScreen"));
    std::vector<std::string> fighters;
    for (const Ref<BattleMember>& member : BattleManager::Instance().AttackerSquad())
        fighters.push_back(member->ID());
    EXPECT_THAT(fighters, Contains(other));
    // The refill replaces the first friend instead of adding a second one, so he must be gone from
    // the fight as well as from the slot.
    EXPECT_THAT(fighters, Not(Contains(offered[0])));
    Shot("battle-with-squad");
}

TEST_F(SquadInTownTest, LongNamesAndNineDigitFiguresStayInsideTheirCards)
{
    MakeRich(10, 5);
    Squad().SelectableSquadMember().clear();
    const char* const names[] = {"Bartholomewcats", "Whiskers Maximilian von Purrington", "Mo", "Clementine",
                                 "Pepperpotamus"};
    // Friends 2001 to 2005 get attacks of 123456789 to 123456793 in that order, so weakest first
    // leaves 2005 alone on the second page. Friend 2002 has level 85 and the others 84, the two
    // sides of the lock for a player of level 10. Friend 2003 has cat 0 and so no picture.
    for (int n = 0; n < 5; ++n)
        Squad().AddSelectableSquadMember(Record{{"id", std::to_string(2001 + n)},
                                                {"name", names[n]},
                                                {"level", n == 1 ? 85 : 84},
                                                {"health", 100},
                                                {"maxHealth", 100},
                                                {"attack", 123456789 + n},
                                                {"defense", 987654321},
                                                {"cat_idFK", n == 2 ? 0 : 3 + n}});
    ClickSquare(0);
    Shot("squad-window-long");
    // The gallery and its current page are looked up inside the call, so one check serves both
    // pages.
    const auto cardsStayTidy = [] {
        const auto& gallery = Cast<TidbitEngine::ObjectGallery>(*Platform::StageView().Find("ObjectGallery"));
        for (const auto& item : gallery.CurrentPageObjects()) {
            const Sprite& card = Cast<Sprite>(item->DisObject());
            const Rect frame = card.OwnBounds();
            for (const DisplayObject* part : SquadView::PartsOf(card)) {
                if (const auto* text = dynamic_cast<const TextField*>(part)) {
                    const Rect bounds = text->BoundsIn(card);
                    // The union equals the frame just when the text lies wholly inside it. With a
                    // frame from 0 to 100, a text from 90 to 110 makes a union from 0 to 110, and
                    // the check fails.
                    EXPECT_EQ(frame.Union(bounds), frame)
                        << item->ID() << " " << text->Text() << " " << testing::PrintToString(bounds);
                }
            }
        }
    };
    cardsStayTidy();
    ClickOn("nextPage");
    Shot("squad-window-page-2");
    EXPECT_THAT(ShownCards(), testing::ElementsAre("2005"));
    cardsStayTidy();
}

} // namespace
