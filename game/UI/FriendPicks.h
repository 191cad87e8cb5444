#pragma once

#include "engine/Assets/ObjectGallery/ObjectGallery.h"
#include "game/Namespace.h"
#include "platform/Text/TextField.h"

#include <string>
#include <vector>

namespace BosswickCom {

/// The friends whom the player has picked in a gallery for one dialog, up to a most, in the order of picking. A pick
/// is marked on its entry, which glows and stops answering until its page is shown anew; it cannot be undone, only
/// all cleared at once.
///
///     _picks.Pick(*_gallery, item, {0, 0, 50, item.DisObject().Height()});
class FriendPicks
{
public:
    /// The counter shows the count, "/" and the most, in the format of that key.
    FriendPicks(TextField& counter, std::string_view counterKey, std::size_t most);

    /// Nothing changes, and false, when the most are picked or this one is already. Otherwise lays a `CheckInMark` over
    /// that part of the entry, in its own units.
    bool Pick(ObjectGallery& gallery, const GalleryItem& item, const Rect& mark);
    /// The counter goes back to 0; the marks go with the gallery that the caller builds anew.
    void Clear();

    const std::vector<std::string>& Ids() const { return _ids; }
    bool IsPicked(std::string_view id) const;
    /// Joined with commas, no blanks.
    std::string Joined() const;

private:
    void ShowCount();

    Ref<TextField> _counter;
    std::size_t _most;
    std::vector<std::string> _ids;
};

} // namespace BosswickCom
