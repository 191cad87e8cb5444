/*
 * Lays out items in a grid and swaps one page of them for another. `_items` holds the whole stock,
 * while `_shown` holds what the current page has put on the display. `CreateGallery` must run
 * before any paging, since it works out the page size and stores the callbacks that `ShowPage`
 * relies on. Each page change takes the old objects off and unwires them, then adds and wires the
 * new ones. Their events meet in one handler, which finds the item and the callback again from the
 * event.
 */
#include "engine/Assets/ObjectGallery/ObjectGallery.h"

#include "engine/Managers/EventManager/EventManager.h"

#include <algorithm>

namespace TidbitEngine {

ObjectGallery::ObjectGallery(std::uint32_t rows, std::uint32_t columns, std::uint32_t spacingX, std::uint32_t spacingY)
    : _rows(std::max(rows, 1U)), _columns(std::max(columns, 1U)), _spacingX(spacingX), _spacingY(spacingY)
{}

void ObjectGallery::AddItem(std::string id, DisplayObject& object)
{
    _items.push_back(New<GalleryItem>(std::move(id), object, static_cast<std::uint32_t>(_items.size() + 1)));
}

void ObjectGallery::CreateGallery(ItemCallback onClick, ItemCallback onOver, ItemCallback onOut,
                                  std::uint32_t startPage)
{
    // Widened before the multiplication, so that large row and column counts do not wrap at 32
    // bits.
    _pageSize = std::uint64_t{_rows} * _columns;
    // Rounds up: 7 items at 3 a page give (7 + 2) / 3 = 3 pages, and a start page of 5 raises that
    // to 5.
    _pageCount = std::max(startPage, static_cast<std::uint32_t>((_items.size() + _pageSize - 1) / _pageSize));
    _callbacks = {{Events::CLICK, std::move(onClick)},
                  {Events::POINTER_OVER, std::move(onOver)},
                  {Events::POINTER_OUT, std::move(onOut)}};
    ShowPage(startPage);
}

bool ObjectGallery::PageLeft()
{
    if (_page <= 1)
        return false;
    // The step goes from the stored number, which `SetPageIndex` may have changed without changing
    // the display.
    ShowPage(_page - 1);
    return true;
}

bool ObjectGallery::PageRight()
{
    if (_page >= _pageCount)
        return false;
    ShowPage(_page + 1);
    return true;
}

void ObjectGallery::RemoveAll()
{
    for (const Ref<DisplayObject>& child : Children()) {
        RemoveChild(*child);
        EventManager::removeAllListeners(child.Get());
    }
}

void ObjectGallery::RemoveGalleryItem(std::string_view id)
{
    // Searches from the back, so of several items with the same id the latest one goes.
    const auto found = std::find_if(_items.rbegin(), _items.rend(), [&](auto& item) { return item->ID() == id; });
    if (found == _items.rend())
        return;
    // A copy and not a reference, because the erasing below shifts the elements and may drop the
    // other holders of the item.
    const Ref<GalleryItem> item = *found;
    std::erase(_items, item);
    if (std::erase(_shown, item))
        TakeOff(*item);
}

void ObjectGallery::RemoveGalleryItemEvents(std::string_view id)
{
    if (const Ref<GalleryItem> item = GetGalleryItem(id))
        Unwire(*item);
}

Ref<GalleryItem> ObjectGallery::GetGalleryItem(std::string_view id) const
{
    const auto found = std::find_if(_shown.begin(), _shown.end(), [&](auto& item) { return item->ID() == id; });
    return found == _shown.end() ? nullptr : *found;
}

void ObjectGallery::ShowPage(std::uint32_t page)
{
    // Runs over a copy of the shown list, and must come before the list is cleared, or the old
    // objects would stay on the display.
    for (const Ref<GalleryItem>& item : CurrentPageObjects())
        TakeOff(*item);
    _shown.clear();
    _page = page;

    // With 6 to a page, page 2 starts at item 6, counted from 0.
    const std::uint64_t first = (page - 1) * _pageSize;
    for (std::uint64_t place = 0; place < _pageSize && first + place < _items.size(); ++place) {
        const Ref<GalleryItem> item = _shown.emplace_back(_items[static_cast<std::size_t>(first + place)]);
        const auto column = static_cast<std::uint32_t>(place % _columns);
        const auto row = static_cast<std::uint32_t>(place / _columns);
        DisplayObject& object = item->DisObject();
        // The step comes from the object's own size, so columns and rows line up only among
        // objects of equal size. At width 50 and spacing 35, column 2 lies at x 170.
        object.SetPosition(column * (object.Width() + _spacingX), row * (object.Height() + _spacingY));
        AddChild(object);
        Wire(*item);
    }
}

void ObjectGallery::TakeOff(GalleryItem& item)
{
    RemoveChild(item.DisObject());
    Unwire(item);
}

void ObjectGallery::Wire(const GalleryItem& item)
{
    for (const auto& [type, callback] : _callbacks) {
        // Types without a callback are not wired, which is why `On_ItemEvent` can call what it
        // finds without testing it.
        if (callback)
            EventManager::addEventListener(item.DisObject(), type, {this, &ObjectGallery::On_ItemEvent});
    }
}

void ObjectGallery::Unwire(const GalleryItem& item)
{
    for (const auto& wired : _callbacks)
        EventManager::removeEventListener(item.DisObject(), wired.first, {this, &ObjectGallery::On_ItemEvent});
}

void ObjectGallery::On_ItemEvent(const Event& event)
{
    // Matched by address, as ids need not be unique.
    const auto item = std::find_if(_shown.begin(), _shown.end(),
                                   [&](auto& shown) { return &shown->DisObject() == &event.CurrentTarget(); });
    const auto wired =
        std::find_if(_callbacks.begin(), _callbacks.end(), [&](auto& c) { return c.first == event.Type(); });
    if (item != _shown.end())
        wired->second(**item);
}

} // namespace TidbitEngine
