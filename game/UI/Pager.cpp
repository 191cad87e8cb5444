/*
 * Ties two page buttons and two text fields to a gallery. A press goes through Turn, which pages
 * the gallery and then writes back the page it reports, so the field follows the gallery and does
 * no counting of its own. That field is also what ShownPage reads when a gallery is rebuilt.
 */
#include "game/UI/Pager.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "game/Audio/AudioConstants.h"
#include "platform/Data/Numbers.h"
#include "platform/Text/TextField.h"

namespace BosswickCom {

Pager::Pager(ObjectGallery& gallery) : _clip(AddChild(Clip::Create("PageIndexer"))), _gallery(&gallery)
{
    _clip->Field("currPageTF").SetText(std::to_string(gallery.PageIndex()));
    _clip->Field("maxPageTF").SetText(std::to_string(gallery.MaxPageCount()));
    for (const auto& [name, turn] :
         {std::pair{"prevPage", &ObjectGallery::PageLeft}, {"nextPage", &ObjectGallery::PageRight}}) {
        DisplayObject& button = _clip->Child(name);
        button.SetHandCursor(true);
        // The listener keeps its own copy of the member pointer, because the loop's variable is
        // gone by the time of a click.
        button.OnClick({this, [this, turn = turn] { Turn(turn); }});
    }
}

void Pager::PlaceUnder(const DisplayObject& gallery, double gap)
{
    const Rect under = gallery.Bounds();
    const Rect own = Bounds();
    SetPosition(X() + under.x + (under.width - own.width) / 2 - own.x, Y() + under.Bottom() + gap - own.y);
}

std::uint32_t Pager::ShownPage() const
{
    const double page = TextToNumber(_clip->Field("currPageTF").Text());
    // Text that is no number gives NaN, which fails the comparison and so yields page 1, as 0 or a
    // negative does.
    return page >= 1 ? static_cast<std::uint32_t>(page) : 1;
}

void Pager::Follow(ObjectGallery& gallery)
{
    _gallery = &gallery;
    _clip->Field("currPageTF").SetText(std::to_string(gallery.PageIndex()));
}

void Pager::RemoveAll()
{
    _gallery = nullptr;
    RemoveChildren();
}

void Pager::Turn(bool (ObjectGallery::*turn)())
{
    // Empty after RemoveAll, or once the gallery itself is gone, as the pager does not keep it
    // alive.
    if (!_gallery)
        return;
    ((*_gallery).*turn)();
    _clip->Field("currPageTF").SetText(std::to_string(_gallery->PageIndex()));
    AudioManager::Instance().playSoundFX(AudioConstants::PAGE_BTN_CLICK);
}

} // namespace BosswickCom
