#pragma once

#include "game/Managers/Catalogue.h"
#include "game/Managers/GameManager.h"
#include "game/Objects/Cat.h"
#include "game/Objects/Reply.h"

namespace BosswickCom {

/// The cats that a character can be. A cat's picture is the clip "Cat_mc" and its id.
class CatsManager : public GameManager<CatsManager>
{
public:
    CatsManager() : GameManager("CatsManager") {}

    /// Leaves out a cat without a picture.
    void AddCat(const Value& row);
    Ref<Cat> GetCat(std::uint32_t id) const { return FindById(_cats, id); }
    /// A bitmap of its own; null when there is no such cat.
    Ref<Bitmap> GetImage(std::uint32_t id) const;
    Catalogue<Cat>& GetCatsArray() { return _cats; }

    /// A snapshot of the clip of that cat's picture; null when there is none.
    static Ref<PixelBuffer> Picture(std::uint32_t catId);

private:
    Catalogue<Cat> _cats;
};

} // namespace BosswickCom
