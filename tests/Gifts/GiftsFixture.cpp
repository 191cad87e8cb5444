/*
 * Reads the gift window from the display tree, finding each part by its name on the stage, so the
 * same checks serve for any server behind it. The window must be open for the galleries and the
 * counter, which are dereferenced as found; `IsLoading` and `HasPager` only ask whether a part is
 * there.
 */
#include "GiftsFixture.h"

#include "platform/Clips/Clip.h"
#include "platform/Display/StageView.h"
#include "platform/Text/TextField.h"

#include <algorithm>

namespace Tests {

using namespace BosswickCom;

ObjectGallery& GiftsView::Friends()
{
    return Cast<ObjectGallery>(*Platform::StageView().Find("friendsGallery"));
}

ObjectGallery& GiftsView::Items()
{
    return Cast<ObjectGallery>(*Platform::StageView().Find("itemsGallery"));
}

std::vector<std::string> GiftsView::Shown(ObjectGallery& gallery)
{
    // Each id is put in front of those before it, which turns the gallery's order round: items
    // held as 3, 2, 1 come out as 1, 2, 3.
    std::vector<std::string> ids;
    for (const Ref<GalleryItem>& item : gallery.CurrentPageObjects())
        ids.insert(ids.begin(), item->ID());
    return ids;
}

bool GiftsView::IsMarked(const GalleryItem& item)
{
    // Only direct children of the card are looked at, so a mark nested deeper would not count.
    const auto children = Cast<Sprite>(item.DisObject()).Children();
    return std::ranges::any_of(children,
                               [](const Ref<DisplayObject>& child) { return child->ClassName() == "CheckInMark"; });
}

bool GiftsView::IsGlowing(const GalleryItem& item)
{
    return std::ranges::any_of(item.DisObject().Filters(),
                               [](const Filter& filter) { return std::holds_alternative<Glow>(filter); });
}

// Throws with the friend's id instead of following a null reference. The result is valid only as
// long as the gallery keeps the item.
GalleryItem& GiftsView::Card(std::string_view friendId)
{
    const Ref<GalleryItem> item = Friends().GetGalleryItem(friendId);
    if (!item)
        throw Error("No card for friend " + std::string(friendId) + " is shown.");
    return *item;
}

std::string GiftsView::Counter()
{
    return Cast<TextField>(*Platform::StageView().Find("selectedAmtTF")).Text();
}

bool GiftsView::IsLoading()
{
    return Platform::StageView().Find("LoadingWindow") != nullptr;
}

bool GiftsView::HasPager()
{
    return Platform::StageView().Find("PageIndexer") != nullptr;
}

Record GiftsView::FriendRow(const std::string& id, const std::string& name, int cat)
{
    return {{"id", id}, {"name", name}, {"cat_idFK", cat}};
}

} // namespace Tests
