/*
 * Builds the list of cats from rows, rendering each one's clip to pixels when its row is added,
 * and hands out images from the stored cats.
 */
#include "game/Managers/CatsManager.h"

#include "engine/Helpers/BitmapHelper.h"
#include "platform/Clips/Clip.h"

namespace BosswickCom {

Ref<PixelBuffer> CatsManager::Picture(std::uint32_t catId)
{
    const std::string name = "Cat_mc" + std::to_string(catId);
    // Checked first, so that an id without a clip gives null and AddCat skips the cat.
    if (!Clip::Exists(name))
        return nullptr;
    return BitmapHelper::DisplayObjectToBitmap(*Clip::Create(name))->Buffer();
}

void CatsManager::AddCat(const Value& row)
{
    Guarded("", [&] {
        const std::uint32_t id = Row(row).Unsigned("id");
        if (Ref<PixelBuffer> picture = Picture(id))
            _cats.push_back(New<Cat>(id, std::move(picture)));
    });
}

Ref<Bitmap> CatsManager::GetImage(std::uint32_t id) const
{
    const Ref<Cat> cat = GetCat(id);
    return cat ? cat->Image() : nullptr;
}

} // namespace BosswickCom
