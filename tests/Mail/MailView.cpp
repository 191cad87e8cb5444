/*
 * Reads the open mail window off the stage and puts what it finds into short words that tests can
 * compare. Rows and claim buttons are reached through the gallery, the other controls by their
 * names on the stage. Nothing is kept between calls, so each answer describes the window as it is
 * now, even after a claim has rebuilt its rows.
 */
#include "MailView.h"

#include "engine/Assets/ObjectGallery/ObjectGallery.h"
#include "engine/DisplayObjects/SpriteAsButton.h"
#include "game/Namespace.h"
#include "platform/Display/StageView.h"
#include "platform/Text/TextField.h"

#include <algorithm>
#include <sstream>

namespace Tests::MailView {

using namespace BosswickCom;

namespace {

// Null when no gallery is on the stage, as with an empty inbox; Rows() then gives an empty list,
// while ClaimButton throws.
ObjectGallery* Gallery()
{
    return dynamic_cast<ObjectGallery*>(Platform::StageView().Find("ObjectGallery"));
}

/// The claim button of the row, or the `SpriteAsButton` around it when it has one.
DisplayObject& ClaimButton(std::string_view sender)
{
    ObjectGallery* gallery = Gallery();
    const Ref<GalleryItem> item = gallery ? gallery->GetGalleryItem(sender) : nullptr;
    if (!item)
        throw Error("No row of " + std::string(sender) + " shows.");
    for (const Ref<DisplayObject>& child : Cast<Sprite>(item->DisObject()).Children()) {
        if (child->ClassName() == "ButtonTextfield")
            return *child;
        // A wrapper without children is passed over, so an empty button does not count as the
        // claim button.
        if (auto* button = dynamic_cast<SpriteAsButton*>(child.Get()); button && button->ChildCount() > 0)
            return *button;
    }
    throw Error("The row of " + std::string(sender) + " has no claim button.");
}

std::string LookOf(const DisplayObject& control)
{
    const auto& filters = control.Filters();
    // Glow is tested before alpha, so a faded button that glows is never called dimmed.
    if (std::any_of(filters.begin(), filters.end(), [](const Filter& f) { return std::holds_alternative<Glow>(f); }))
        return control.Alpha() == 1 ? "glowing" : "glowing but faded";
    if (control.Alpha() == 1)
        return "plain";
    // A stream prints 0.7 as "0.7", where std::to_string would give "0.700000" and break the
    // tests' comparisons.
    std::ostringstream dimmed;
    dimmed << "dimmed " << control.Alpha();
    return dimmed.str();
}

} // namespace

std::vector<std::string> Rows()
{
    std::vector<std::pair<double, std::string>> rows;
    if (ObjectGallery* gallery = Gallery())
        for (const Ref<GalleryItem>& item : gallery->CurrentPageObjects())
            rows.emplace_back(item->DisObject().Y(), item->ID());
    // Pairs sort by height on the stage first; rows at the same height fall back to the sender id,
    // compared as text.
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> senders;
    senders.reserve(rows.size());
    for (const auto& row : rows)
        senders.push_back(row.second);
    return senders;
}

std::string ClaimLook(std::string_view sender)
{
    return LookOf(ClaimButton(sender));
}

std::string ClaimAllLook()
{
    return LookOf(*Platform::StageView().Find("claimAllBtn"));
}

std::string ClaimTarget(std::string_view sender)
{
    const DisplayObject& button = ClaimButton(sender);
    // The middle is found in the button's own coordinates and then mapped, so the row's position
    // and any scaling count. A stage point of 412.6 and 203.2 becomes "412,203", as the casts drop
    // the fraction.
    const Rect own = button.OwnBounds();
    const Point middle = button.ToStage({own.x + own.width / 2, own.y + own.height / 2});
    return std::to_string(static_cast<int>(middle.x)) + "," + std::to_string(static_cast<int>(middle.y));
}

std::string Pages()
{
    auto* pager = dynamic_cast<Sprite*>(Platform::StageView().Find("PageIndexer"));
    if (!pager)
        return "none";
    return pager->Field("currPageTF").Text() + " of " + pager->Field("maxPageTF").Text();
}

bool IsLoading()
{
    return Platform::StageView().Find("LoadingWindow") != nullptr;
}

} // namespace Tests::MailView
