/*
 * Checks the pager that turns a gallery's pages and the lock that is laid over a card. The fixture
 * fills a gallery with five boxes, and MakePager() lays it out from a given page, builds the pager
 * on it and places it underneath. The tests then press the pager's buttons and compare the number
 * it shows with the page the gallery is on, as the two must stay in step.
 */
#include "tests/Support/RunTest.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/UI/CardLock.h"
#include "game/UI/Pager.h"
#include "platform/Text/TextField.h"

namespace {

using namespace BosswickCom;
using namespace Tests;

struct PagerAndLockTest : RunTest
{
    PagerAndLockTest()
    {
        SharedObjectManager::Instance().setSharedObject("PurrweedBosswick");
        AudioManager::Instance().addSoundFX("PagingBtnClick", AudioConstants::PAGE_BTN_CLICK);
        gallery = TheStage().AddChild(New<ObjectGallery>(1, 2, 10, 10));
        // The gallery holds two items a page (1 by 2), so five items make three pages, the last
        // one half full.
        for (int item = 1; item <= 5; ++item)
            gallery->AddItem(std::to_string(item), *AddBox(*New<Sprite>(), {0, 0, 100, 60}));
        gallery->SetPosition(200, 100);
    }

    Ref<Pager> MakePager(std::uint32_t startPage = 1)
    {
        // The gallery has to be laid out before the pager is built on it and placed by its bounds.
        gallery->CreateGallery(nullptr, nullptr, nullptr, startPage);
        pager = TheStage().AddChild(New<Pager>(*gallery));
        pager->PlaceUnder(*gallery, 10);
        return pager;
    }

    std::string Page() const { return Cast<TextField>(*FieldOf("currPageTF")).Text(); }
    std::string Count() const { return Cast<TextField>(*FieldOf("maxPageTF")).Text(); }
    // The fields are looked up in the pager's first child. Page() and Count() follow the pointer
    // unchecked, so both names must exist there.
    DisplayObject* FieldOf(std::string_view name) const { return Cast<Sprite>(pager->ChildAt(0)).FindChild(name); }

    Ref<ObjectGallery> gallery;
    Ref<Pager> pager;
};

TEST_F(PagerAndLockTest, PagesTheGalleryAndSoundsOnEveryPressAlsoAtTheEnds)
{
    MakePager();
    EXPECT_EQ(Page(), "1");
    EXPECT_EQ(Count(), "3");

    ClickOn("prevPage");
    EXPECT_EQ(Page(), "1");
    EXPECT_EQ(Sounds(), "PagingBtnClick") << "A press at the first page still sounds.";

    // From page 1 the three presses go to 2, to 3 and then nowhere, but each of them sounds.
    ClickOn("nextPage");
    ClickOn("nextPage");
    ClickOn("nextPage");
    EXPECT_EQ(Page(), "3");
    EXPECT_EQ(gallery->PageIndex(), 3U);
    EXPECT_EQ(Sounds(), "PagingBtnClick PagingBtnClick PagingBtnClick");
    EXPECT_EQ(pager->ShownPage(), 3U);
}

TEST_F(PagerAndLockTest, LiesCentredUnderTheGallery)
{
    MakePager();
    const Rect under = gallery->Bounds();
    const Rect own = pager->Bounds();
    EXPECT_DOUBLE_EQ(own.y, under.Bottom() + 10);
    EXPECT_DOUBLE_EQ(own.x + own.width / 2, under.x + under.width / 2);
}

TEST_F(PagerAndLockTest, FollowsARebuiltGalleryFromThePageItShowed)
{
    MakePager();
    ClickOn("nextPage");
    // Read before the gallery is replaced, since the new one must open at the same page, here 2.
    const std::uint32_t page = pager->ShownPage();
    gallery->RemoveFromParent();

    gallery = TheStage().AddChild(New<ObjectGallery>(1, 2, 10, 10));
    // A single item would fill one page only. The count of "3" that the pager goes on showing is
    // therefore the first gallery's.
    gallery->AddItem("1", *AddBox(*New<Sprite>(), {0, 0, 100, 60}));
    gallery->CreateGallery(nullptr, nullptr, nullptr, page);
    pager->Follow(*gallery);
    EXPECT_EQ(Page(), "2");
    EXPECT_EQ(Count(), "3") << "The page count is not written again.";
    // Shows that the buttons now turn the new gallery and not the removed one: from 2 back to 1.
    ClickOn("prevPage");
    EXPECT_EQ(gallery->PageIndex(), 1U);
}

TEST_F(PagerAndLockTest, ALockLiesOverTheMiddleOfTheCardWithALabelThatFitsItsWidth)
{
    // The box lies away from the origin, so a lock centred without regard to the card's own offset
    // would miss its middle.
    const Ref<Sprite> card = AddBox(TheStage(), {100, 100, 90, 120});
    // At size 40 this text is far wider than the card's 90, which forces the shrinking checked
    // below.
    TextAsset label("Unlocks at level 12", "", "40", "ffffff");
    const Ref<Clip> lock = LockCard(*card, label);

    const Rect area = card->OwnBounds();
    const Rect shown = lock->BoundsIn(*card);
    EXPECT_NEAR(shown.x + shown.width / 2, area.x + area.width / 2, 0.5);
    EXPECT_NEAR(shown.y + shown.height / 2, area.y + area.height / 2, 0.5);

    // The label is the card's last child, so it is drawn above the lock.
    const auto& text = Cast<TextField>(card->ChildAt(card->ChildCount() - 1));
    EXPECT_EQ(text.Text(), "Unlocks at level 12");
    EXPECT_LE(text.TextWidth(), area.width);
    EXPECT_LT(*text.Format().size, 40) << "The font shrinks to fit.";
    // Presses on the label pass through to what lies beneath.
    EXPECT_FALSE(text.TakesPointer());
}

} // namespace
