/*
 * Drives sprite buttons and a paged gallery with a simulated pointer and checks what is heard,
 * shown and left behind. ButtonTest wraps one box in a SpriteAsButton and tells the default hover
 * effect from given handlers by the box's filters. GalleryTest fills a gallery with numbered items
 * whose callbacks write to the trail, then sums up a page as a short text. The last test joins the
 * two, with buttons that turn the gallery's pages.
 */
#include "tests/Support/RunTest.h"

#include "engine/Assets/ObjectGallery/ObjectGallery.h"
#include "engine/DisplayObjects/SpriteAsButton.h"
#include "engine/Managers/EventManager/EventManager.h"
#include "platform/Clips/Clip.h"
#include "platform/Display/StageView.h"
#include "platform/Text/TextField.h"

namespace {

using namespace TidbitEngine;
using namespace Tests;

// Inside the 50 px box that ButtonTest puts at 100, 100. OFF is clear of that box and of the
// gallery's items.
constexpr Point ON{110, 110};
constexpr Point OFF{900, 600};

struct ButtonTest : RunTest
{
    // The button takes the sprite in as its child, so the sprite leaves the parent it had. A null
    // handler selects the default behaviour for that event.
    Ref<SpriteAsButton> Wrap(const Listener& click = nullptr, const Listener& over = nullptr,
                             const Listener& out = nullptr)
    {
        return TheStage().AddChild(New<SpriteAsButton>(*sprite, click, over, out, "42"));
    }

    bool HasShadow() const { return !sprite->Filters().empty(); }

    Ref<Sprite> sprite = AddBox(TheStage(), {100, 100, 50, 50});
};

TEST_F(ButtonTest, WithoutHandlersItShowsAShadowUntilLeftOrClicked)
{
    Wrap();
    Host().Hover(ON);
    EXPECT_TRUE(HasShadow());
    Host().Hover(OFF);
    EXPECT_FALSE(HasShadow());
    // A click brings the pointer over the box first, so the shadow comes up and the default click
    // handler has to take it away.
    Host().Click(ON);
    EXPECT_FALSE(HasShadow());
}

TEST_F(ButtonTest, GivenHandlersReplaceTheDefaultOnes)
{
    // This child covers 100 to 120 on the stage and so lies under ON, yet "inner" is never heard:
    // the click goes to the button itself.
    AddBox(*sprite, {0, 0, 20, 20})->OnClick(Hear("inner"));
    Wrap({sprite.Get(), [&](Event& event) { Write(event.CurrentTarget<SpriteAsButton>().ID()); }});
    Host().Click(ON);
    EXPECT_EQ(Trail(), "42");
    // With a click handler given, nothing clears the shadow on a click. The default handlers for
    // over and out still work.
    EXPECT_TRUE(HasShadow());

    Host().Hover(OFF);
    // Wrapping the same sprite again takes it from the first button, whose "42" is not heard any
    // more.
    Wrap(Hear("click"), Hear("over"), Hear("out"));
    Host().Click(ON);
    EXPECT_FALSE(HasShadow());
    Host().Hover(OFF);
    EXPECT_EQ(Trail(), "over click out");
}

TEST_F(ButtonTest, ADeadButtonIsBackHomeWithOnlyItsCursor)
{
    Wrap({sprite.Get(), [&](Event& event) {
              Write("click");
              sprite->SetY(105);
              // This undoes both changes made to the sprite: Y goes from 105 back to the 100 it
              // had when wrapped, and the hover shadow is dropped. The hand cursor stays.
              event.CurrentTarget<SpriteAsButton>().RemoveAllListeners();
          }});
    Host().Click(ON);
    Host().Hover(OFF);
    Host().Click(ON);
    EXPECT_EQ(Trail(), "click");
    EXPECT_EQ(sprite->Y(), 100);
    EXPECT_FALSE(HasShadow());
    EXPECT_EQ(Host().Window().cursor, Cursor::Hand);
}

TEST_F(ButtonTest, ItLetsGoOfASpriteThatIsTakenOut)
{
    const auto button = Wrap(Hear("click"));
    TheStage().AddChild(sprite);
    sprite->SetX(105);
    // Being put back does not make it the button's sprite again. Clicks stay unheard, and
    // RemoveAllListeners leaves X at 105 instead of restoring 100.
    button->AddChild(sprite);
    Host().Click(ON);
    button->RemoveAllListeners();
    EXPECT_EQ(Trail(), "");
    EXPECT_EQ(sprite->X(), 105);
}

struct GalleryTest : RunTest
{
    /// Items of 200 by 50, with ids from "1", 10 apart across and 5 down.
    Ref<ObjectGallery> Build(std::uint32_t rows, std::uint32_t columns, int count, std::uint32_t startPage = 1)
    {
        auto gallery = TheStage().AddChild(New<ObjectGallery>(rows, columns, 10, 5));
        for (int id = 1; id <= count; ++id)
            gallery->AddItem(std::to_string(id), *AddBox(*New<Sprite>(), {0, 0, 200, 50}));
        // Called after the items are added, since it works out the pages from them and shows the
        // start page.
        gallery->CreateGallery(Tell("click"), Tell("over"), Tell("out"), startPage);
        return gallery;
    }

    ObjectGallery::ItemCallback Tell(const std::string& what)
    {
        return {&TheStage(), [this, what](GalleryItem& item) { Write(what + item.ID()); }};
    }

    /// The page, the page count and the ids that show, last first.
    static std::string Page(const ObjectGallery& gallery)
    {
        std::string text = std::to_string(gallery.PageIndex()) + "/" + std::to_string(gallery.MaxPageCount()) + ":";
        for (const auto& item : gallery.CurrentPageObjects())
            text += item->ID();
        // Items of other pages must not stay behind as children.
        EXPECT_EQ(gallery.ChildCount(), gallery.CurrentPageObjects().size());
        return text;
    }

    std::string ClickFirstPlace()
    {
        // The point lies in the first item of a gallery at the origin. Moving off afterwards makes
        // "out" heard and lets the next call begin with a fresh "over".
        Host().Click({5, 5});
        Host().Hover(OFF);
        return Trail();
    }
};

TEST_F(GalleryTest, LaysPagesOutRowByRow)
{
    const auto gallery = Build(2, 3, 7);
    EXPECT_EQ(Page(*gallery), "1/2:654321");
    // Steps are 200 + 10 across and 50 + 5 down: the third item stands at 2 * 210 = 420, and the
    // fifth opens at 210 in the row at 55.
    EXPECT_EQ(gallery->GetGalleryItem("3")->DisObject().Position(), (Point{420, 0}));
    EXPECT_EQ(gallery->GetGalleryItem("5")->DisObject().Position(), (Point{210, 55}));
    // Items are looked up on the current page only, and 7 is on the second.
    EXPECT_FALSE(gallery->GetGalleryItem("7"));
    EXPECT_FALSE(gallery->PageLeft());

    EXPECT_TRUE(gallery->PageRight());
    EXPECT_FALSE(gallery->PageRight());
    EXPECT_EQ(Page(*gallery), "2/2:7");
    EXPECT_EQ(ClickFirstPlace(), "over7 click7 out7");
}

TEST_F(GalleryTest, TheStartPageCountsEvenWhenItIsEmpty)
{
    // Four items fill one page of 2 by 2, but starting on page 3 raises the page count to 3, and
    // it stays so after paging back.
    const auto late = Build(2, 2, 4, 3);
    EXPECT_EQ(Page(*late), "3/3:");
    late->PageLeft();
    late->PageLeft();
    EXPECT_EQ(Page(*late), "1/3:4321");
    EXPECT_EQ(Page(*Build(2, 2, 0)), "1/1:");
    // Zero rows or columns count as one, giving three pages of one item. A start page of 0 is kept
    // and shows nothing.
    EXPECT_EQ(Page(*Build(0, 0, 3)), "1/3:1");
    EXPECT_EQ(Page(*Build(1, 1, 3, 0)), "0/3:");
}

TEST_F(GalleryTest, ItemsAreSilencedAndRemoved)
{
    const auto gallery = Build(1, 2, 4);
    // Silenced only while the page stays up: leaving it and coming back attaches the handlers
    // again.
    gallery->RemoveGalleryItemEvents("1");
    EXPECT_EQ(ClickFirstPlace(), "");
    gallery->PageRight();
    gallery->PageLeft();
    EXPECT_EQ(ClickFirstPlace(), "over1 click1 out1");

    // Item 3 is on the second page, so this removes nothing.
    gallery->RemoveGalleryItem("3");
    EXPECT_EQ(Page(*gallery), "1/2:21");
    // The gap is not filled from the next page, and the items left keep their index.
    gallery->RemoveGalleryItem("1");
    EXPECT_EQ(Page(*gallery), "1/2:2");
    EXPECT_EQ(gallery->GalleryObjectsArray().back()->Index(), 4U);

    gallery->RemoveAll();
    EXPECT_EQ(gallery->ChildCount(), 0U);
    // RemoveAll clears the page on show, here item 2. Items 3 and 4 of the hidden page remain.
    EXPECT_EQ(gallery->Length(), 2U);
    EXPECT_TRUE(EventManager::getMap().empty());
}

TEST_F(GalleryTest, IsPagedByTheButtonsOfAPageIndexer)
{
    const auto gallery = Build(1, 1, 3);
    const auto indexer = TheStage().AddChild(Clip::Create("PageIndexer"));
    indexer->SetY(300);
    indexer->AddChild(
        New<SpriteAsButton>(indexer->Child("prevPage"), Listener(gallery.Get(), &ObjectGallery::PageLeft)));
    indexer->AddChild(
        New<SpriteAsButton>(indexer->Child("nextPage"), Listener(gallery.Get(), &ObjectGallery::PageRight)));
    // From page 1 the presses lead to 2, 3, 3 and 2, as the third one finds no further page.
    for (const char* button : {"nextPage", "nextPage", "nextPage", "prevPage"})
        Host().Click(Platform::StageView().Aim(button));
    EXPECT_EQ(Page(*gallery), "2/3:2");

    for (const char* name : {"currPageTF", "maxPageTF"}) {
        TextField& field = indexer->Field(name);
        // Three digits have to fit between the paddings on both sides of the field.
        field.SetText("888");
        EXPECT_LE(field.TextWidth() + 2 * TextField::PADDING, field.Width());
    }
}

} // namespace
