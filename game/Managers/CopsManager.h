#pragma once

#include "game/Managers/Catalogue.h"
#include "game/Managers/GameManager.h"
#include "game/Objects/Cop.h"
#include "platform/Display/Bitmap.h"

namespace BosswickCom {

/// The kinds of cops that a crop sale may run into.
class CopsManager : public GameManager<CopsManager>
{
public:
    CopsManager() : GameManager("CopsManager") {}

    /// Leaves out a cop without a picture.
    void AddCop(const Value& row);
    Catalogue<Cop>& Cops() { return _cops; }
    /// A new picture for the ids 1 to 6; null for any other.
    static Ref<Sprite> GetSprite(std::uint32_t id);
    static Ref<Bitmap> GetCopImage();

private:
    Catalogue<Cop> _cops;
};

} // namespace BosswickCom
