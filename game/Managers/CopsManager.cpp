/*
 * Fills the list of cops from rows and makes their pictures, which come from the same clip
 * whatever the id.
 */
#include "game/Managers/CopsManager.h"

#include "engine/Helpers/BitmapHelper.h"
#include "platform/Clips/Clip.h"

namespace BosswickCom {

Ref<Sprite> CopsManager::GetSprite(std::uint32_t id)
{
    return id >= 1 && id <= 6 ? Clip::Create("CatCop") : nullptr;
}

Ref<Bitmap> CopsManager::GetCopImage()
{
    return BitmapHelper::DisplayObjectToBitmap(*Clip::Create("CatCop"));
}

void CopsManager::AddCop(const Value& row)
{
    Guarded("AddCop: ", [&] {
        const Row fields(row);
        // An id outside 1 to 6, such as 7, gives null here, and the row is dropped.
        if (Ref<Sprite> picture = GetSprite(fields.Unsigned("id")))
            _cops.push_back(New<Cop>(fields, std::move(picture)));
    });
}

} // namespace BosswickCom
