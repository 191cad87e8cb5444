#pragma once

#include "engine/Assets/ObjectGallery/ObjectGallery.h"
#include "game/Interfaces/IRemovable.h"
#include "platform/Clips/Clip.h"

namespace BosswickCom {

/// The page controls of a paged gallery, the clip `PageIndexer`: previous and next page the gallery, write the page
/// shown, and play "PagingBtnClick" on every press, also when the page stays.
///
///     _pager = AddChild(New<Pager>(*_gallery));
///     _pager->PlaceUnder(*_gallery, 10);
class Pager : public Sprite, public IRemovable
{
public:
    /// Shows the gallery's page and its page count.
    explicit Pager(ObjectGallery& gallery);

    /// Centred under the gallery, `gap` below it. Both must have one parent.
    void PlaceUnder(const DisplayObject& gallery, double gap = 0);

    /// The page that the controls show, from which a rebuilt gallery starts so that the player stays on it.
    std::uint32_t ShownPage() const;
    /// Pages a gallery that took the place of the first; the page count stays as it was written.
    void Follow(ObjectGallery& gallery);

    void RemoveAll() override;

private:
    void Turn(bool (ObjectGallery::*turn)());

    Ref<Clip> _clip;
    Weak<ObjectGallery> _gallery;
};

} // namespace BosswickCom
