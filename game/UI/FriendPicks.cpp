#include "game/UI/FriendPicks.h"

#include "game/UI/Look.h"
#include "platform/Clips/Clip.h"

#include <algorithm>

namespace BosswickCom {

FriendPicks::FriendPicks(TextField& counter, std::string_view counterKey) : _counter(&counter)
{
    SetLabel(*_counter, Text(counterKey));
    _counter->SetTakesPointer(false);
    ShowCount();
}

bool FriendPicks::Pick(ObjectGallery& gallery, const GalleryItem& item, const Rect& mark)
{
    if (_ids.size() >= MOST || std::ranges::find(_ids, item.ID()) != _ids.end())
        return false;
    auto* entry = dynamic_cast<Sprite*>(&item.DisObject());
    if (entry) {
        const Ref<Clip> check = entry->AddChild(Clip::Create("CheckInMark"));
        check->SetPosition(mark.x, mark.y);
        check->SetSize(mark.width, mark.height);
        check->SetTakesPointer(false);
    }
    GlowGreen(item.DisObject());
    gallery.RemoveGalleryItemEvents(item.ID());
    _ids.push_back(item.ID());
    ShowCount();
    return true;
}

void FriendPicks::Clear()
{
    _ids.clear();
    ShowCount();
}

std::string FriendPicks::Joined() const
{
    std::string joined;
    for (const std::string& id : _ids)
        joined += (joined.empty() ? "" : ",") + id;
    return joined;
}

void FriendPicks::ShowCount()
{
    _counter->SetText(std::to_string(_ids.size()) + "/" + std::to_string(MOST));
}

} // namespace BosswickCom
