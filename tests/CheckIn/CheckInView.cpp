/*
 * Finds the check-in window on the stage and turns its two galleries into short strings that tests
 * can compare. Both galleries are told apart by their order alone: the calendar comes first, the
 * rewards second. Nothing is kept between calls, so a string read after a row was rebuilt
 * describes the new cells.
 */
#include "CheckInView.h"

#include "engine/DisplayObjects/SpriteAsButton.h"
#include "platform/Display/StageView.h"
#include "platform/Text/TextField.h"

namespace Tests::CheckInView {
namespace {

using namespace Platform;
using TidbitEngine::ObjectGallery;

ObjectGallery& Gallery(std::size_t which)
{
    DisplayObject* window = Platform::StageView().Find("CheckInWindow");
    if (!window)
        throw Error("No check-in window shows.");
    std::vector<ObjectGallery*> galleries;
    // The window's first child holds its parts, and the galleries are picked from them by type.
    // Any number other than two throws, as the index would no longer tell which is which.
    for (const Ref<DisplayObject>& part : Cast<Sprite>(Cast<Sprite>(*window).ChildAt(0)).Children())
        if (auto* gallery = dynamic_cast<ObjectGallery*>(part.Get()))
            galleries.push_back(gallery);
    if (galleries.size() != 2)
        throw Error("The check-in window shows " + std::to_string(galleries.size()) + " galleries.");
    return *galleries[which];
}

/// The texts and controls of a reward cell, top first.
std::string Describe(const Sprite& cell)
{
    std::string shown;
    const auto add = [&](const std::string& part) { shown += (shown.empty() ? "" : " ") + part; };
    for (const Ref<DisplayObject>& part : cell.Children()) {
        // Only a text that opens the description gets a colon: "2 Days", "100" and a button
        // labelled "Claim" give "2 Days: 100 Claim".
        if (const auto* field = dynamic_cast<const TextField*>(part.Get()))
            add(field->Text() + (shown.empty() ? ":" : ""));
        else if (part->Name() == "CheckInMark")
            add("done");
        else if (dynamic_cast<const TidbitEngine::SpriteAsButton*>(part.Get()))
            add(Cast<Sprite>(Cast<Sprite>(*part).ChildAt(0)).Field("tf").Text());
    }
    return shown;
}

} // namespace

ObjectGallery& Calendar()
{
    return Gallery(0);
}

ObjectGallery& Rewards()
{
    return Gallery(1);
}

std::string Days()
{
    std::string days;
    for (const Ref<TidbitEngine::GalleryItem>& item : Calendar().GalleryObjectsArray()) {
        const auto& cell = Cast<Sprite>(item->DisObject());
        const std::string number = cell.Field("dayTf").Text();
        // The day in brackets comes from the item's ID, as a marked cell's own number is expected
        // to be empty. If it still held one, day 3 would read "[3]3" and fail the comparison.
        days += (days.empty() ? "" : " ") + (cell.FindChild("CheckInMark") ? "[" + item->ID() + "]" + number : number);
    }
    return days;
}

std::string RewardsRow()
{
    std::string row;
    for (const Ref<DisplayObject>& cell : Rewards().Children())
        row += (row.empty() ? "" : " | ") + Describe(Cast<Sprite>(*cell));
    return row;
}

} // namespace Tests::CheckInView
