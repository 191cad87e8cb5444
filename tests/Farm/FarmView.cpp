/*
 * Reads the farm panel the way a test needs it, by searching the stage for display objects and
 * looking inside them. Card finds a tool's card through the gallery, Overlay searches that card's
 * children, and Countdown reads the text fields inside the overlay. A missing overlay is a normal
 * answer from Overlay, a null pointer, but an error from Countdown, as is a missing card or
 * button.
 */
#include "FarmView.h"

#include "engine/Assets/ObjectGallery/ObjectGallery.h"
#include "engine/DisplayObjects/SpriteAsButton.h"
#include "platform/Display/StageView.h"
#include "platform/Text/TextField.h"

namespace Tests {

using namespace TidbitEngine;

std::string FarmView::ToolButton(std::string_view button, int tool)
{
    // Has no bound of its own: it ends by returning a match or by throwing at the first number for
    // which the stage finds no such button.
    for (int nth = 1;; ++nth) {
        std::string target = "SpriteAsButton#" + std::to_string(nth);
        const auto* found = dynamic_cast<SpriteAsButton*>(Platform::StageView().Find(target));
        if (!found)
            throw Error("No " + std::string(button) + " for tool " + std::to_string(tool));
        // The check for children comes before ChildAt(0), so a button without any is passed over.
        // Both the class and the name of the first child are tried, since a button may be known by
        // either.
        if (found->ID() == std::to_string(tool) && !found->Children().empty() &&
            (found->ChildAt(0).ClassName() == button || found->ChildAt(0).Name() == button))
            return target;
    }
}

std::string FarmView::Shown(std::string_view target)
{
    return Cast<TextField>(*Platform::StageView().Find(target)).Text();
}

bool FarmView::IsLoading()
{
    return Platform::StageView().Find("LoadingWindow") != nullptr;
}

std::vector<std::string> FarmView::Cards()
{
    std::vector<std::string> ids;
    const auto& gallery = Cast<ObjectGallery>(*Platform::StageView().Find("ObjectGallery"));
    const auto shown = gallery.CurrentPageObjects();
    // The gallery's list is walked from its end, so objects held as 3, 2, 1 come out as 1, 2, 3.
    for (auto item = shown.rbegin(); item != shown.rend(); ++item)
        ids.push_back((*item)->ID());
    return ids;
}

Sprite& FarmView::Card(int tool)
{
    const auto& gallery = Cast<ObjectGallery>(*Platform::StageView().Find("ObjectGallery"));
    const Ref<GalleryItem> item = gallery.GetGalleryItem(std::to_string(tool));
    if (!item)
        throw Error("Tool " + std::to_string(tool) + " shows no card.");
    return Cast<Sprite>(item->DisObject());
}

Clip* FarmView::Overlay(int tool)
{
    for (const Ref<DisplayObject>& child : Card(tool).Children())
        if (child->ClassName() == "CooldownMC")
            return &Cast<Clip>(*child);
    return nullptr;
}

std::vector<std::string> FarmView::Countdown(int tool)
{
    const Clip* overlay = Overlay(tool);
    if (!overlay)
        throw Error("Tool " + std::to_string(tool) + " is not cooling down.");
    const auto& time = overlay->Child<Clip>("timeHolder");
    std::vector<std::string> numbers;
    for (const char* field : {"daysTf", "hoursTf", "minutesTf", "secondsTf"})
        numbers.push_back(time.Field(field).Text());
    return numbers;
}

} // namespace Tests
