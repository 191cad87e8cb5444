#include "game/Managers/PotionsManager.h"

#include "platform/Clips/Clip.h"

namespace BosswickCom {
namespace {

/// Every potion has the same picture, in a square that grows with its id.
constexpr std::pair<std::uint32_t, double> SIZES[] = {{1, 25}, {2, 45}, {3, 60}, {4, 70}};

Ref<Sprite> Picture(std::uint32_t id)
{
    for (const auto& [key, size] : SIZES)
        if (key == id) {
            Ref<Sprite> picture = Clip::Create("StaminaPotion");
            picture->SetWidth(size);
            picture->SetHeight(size);
            return picture;
        }
    return nullptr;
}

} // namespace

void PotionsManager::AddPotionItem(const Value& row)
{
    Guarded("", [&] {
        const Row fields(row);
        if (Ref<Sprite> picture = Picture(fields.Unsigned("id")))
            _potions.push_back(New<PotionItem>(fields, std::move(picture)));
    });
}

} // namespace BosswickCom
