/*
 * Keeps the picked ids in a list and rewrites the counter after each change to it. Pick checks the
 * limit and duplicates before it touches the entry, so a refused pick leaves no mark.
 */
#include "game/UI/FriendPicks.h"

#include "game/UI/Look.h"
#include "platform/Clips/Clip.h"

#include <algorithm>

namespace BosswickCom {

FriendPicks::FriendPicks(TextField& counter, std::string_view counterKey, std::size_t most)
    : _counter(&counter), _most(most)
{
    SetLabel(*_counter, Text(counterKey));
    _counter->SetTakesPointer(false);
    ShowCount();
}

bool FriendPicks::Pick(ObjectGallery& gallery, const GalleryItem& item, const Rect& mark)
{
    if (_ids.size() >= _most || IsPicked(item.ID()))
        return false;
    // An entry that is no Sprite gets no check mark, but still glows and counts.
    auto* entry = dynamic_cast<Sprite*>(&item.DisObject());
    if (entry) {
        const Ref<Clip> check = entry->AddChild(Clip::Create("CheckInMark"));
        check->SetPosition(mark.x, mark.y);
        check->SetSize(mark.width, mark.height);
        check->SetTakesPointer(false);
    }
    GlowGreen(item.DisObject());
    // The entry may answer again once its page is shown anew; the IsPicked test above then keeps
    // its id from entering twice.
    gallery.RemoveGalleryItemEvents(item.ID());
    _ids.push_back(item.ID());
    ShowCount();
    return true;
}

bool FriendPicks::IsPicked(std::string_view id) const
{
    return std::find(_ids.begin(), _ids.end(), id) != _ids.end();
}

void FriendPicks::Clear()
{
    _ids.clear();
    ShowCount();
}

std::string FriendPicks::Joined() const
{
    // Ids 12 and 7 give "12,7"; no picks give an empty string.
    std::string joined;
    for (const std::string& id : _ids)
        joined += (joined.empty() ? "" : ",") + id;
    return joined;
}

void FriendPicks::ShowCount()
{
    _counter->SetText(std::to_string(_ids.size()) + "/" + std::to_string(_most));
}

} // namespace BosswickCom
