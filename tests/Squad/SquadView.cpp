/*
 * Reads the squad window from the stage by class name and nesting, so tests need nothing from the
 * window object itself. Middle turns an object found this way into the point to click.
 */
#include "SquadView.h"

#include "engine/Assets/ObjectGallery/ObjectGallery.h"
#include "platform/Display/Stage.h"
#include "platform/Display/StageView.h"

#include <algorithm>

namespace Tests::SquadView {

std::vector<std::string> ShownCards()
{
    const auto& gallery = Cast<TidbitEngine::ObjectGallery>(*Platform::StageView().Find("ObjectGallery"));
    auto items = gallery.CurrentPageObjects();
    // Tests compare the ids as a sequence, so the page's items are put in order of Index first.
    std::ranges::sort(items, {}, [](const auto& item) { return item->Index(); });
    std::vector<std::string> ids;
    for (const auto& item : items)
        ids.push_back(item->ID());
    return ids;
}

TidbitEngine::SpriteAsButton* CardButton(std::string_view friendId)
{
    const Platform::StageView stage;
    // Numbers start at 1, and the first one that finds nothing ends the search. Buttons with
    // another id are passed over.
    for (int nth = 1;; ++nth) {
        Platform::DisplayObject* found = stage.Find("SpriteAsButton#" + std::to_string(nth));
        if (!found)
            return nullptr;
        auto* button = dynamic_cast<TidbitEngine::SpriteAsButton*>(found);
        if (button && button->ID() == friendId)
            return button;
    }
}

std::vector<const Platform::DisplayObject*> PartsOf(const Platform::Sprite& sprite)
{
    std::vector<const Platform::DisplayObject*> parts;
    for (const Platform::Ref<Platform::DisplayObject>& child : sprite.Children()) {
        // A sprite is listed itself, ahead of its own contents.
        parts.push_back(child.Get());
        if (const auto* inner = dynamic_cast<const Platform::Sprite*>(child.Get())) {
            const auto deeper = PartsOf(*inner);
            parts.insert(parts.end(), deeper.begin(), deeper.end());
        }
    }
    return parts;
}

Platform::Point Middle(const Platform::DisplayObject& object)
{
    return object.BoundsIn(Platform::Stage::Current()).Center();
}

} // namespace Tests::SquadView
