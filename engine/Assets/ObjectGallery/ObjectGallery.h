#pragma once

#include "engine/Assets/ObjectGallery/GalleryItem.h"
#include "platform/Display/Sprite.h"

namespace TidbitEngine {

/// A grid of display objects, one page at a time. Add every item, then call `CreateGallery` once; other contents
/// need a new gallery. The page controls belong to whoever shows it: see the clip `PageIndexer`.
class ObjectGallery : public Sprite
{
public:
    using ItemCallback = Callback<GalleryItem&>;
    using Items = std::vector<Ref<GalleryItem>>;

    explicit ObjectGallery(std::uint32_t rows = 1, std::uint32_t columns = 1, std::uint32_t spacingX = 35,
                           std::uint32_t spacingY = 35);

    void AddItem(std::string id, DisplayObject& object);

    /// Pages count from 1. A start page beyond the items is shown empty, and counts as a page.
    void CreateGallery(ItemCallback onClick = nullptr, ItemCallback onOver = nullptr, ItemCallback onOut = nullptr,
                       std::uint32_t startPage = 1);

    /// These tell whether there was such a page.
    bool PageLeft();
    bool PageRight();

    /// Empties the display; the items and the page numbers stay.
    void RemoveAll();
    /// Drops the last item of that id. Its place stays empty, and the page count as it was.
    void RemoveGalleryItem(std::string_view id);
    /// Makes a shown item deaf until its page is shown anew.
    void RemoveGalleryItemEvents(std::string_view id);

    /// Only among the items that show; empty otherwise.
    Ref<GalleryItem> GetGalleryItem(std::string_view id) const;
    /// From the last shown to the first.
    Items CurrentPageObjects() const { return {_shown.rbegin(), _shown.rend()}; }
    Items& GalleryObjectsArray() { return _items; }
    std::size_t Length() const { return _items.size(); }

    std::uint32_t MaxPageCount() const { return _pageCount; }
    std::uint32_t PageIndex() const { return _page; }
    /// Changes only the number.
    void SetPageIndex(std::uint32_t page) { _page = page; }

private:
    void ShowPage(std::uint32_t page);
    void TakeOff(GalleryItem& item);
    void Wire(const GalleryItem& item);
    void Unwire(const GalleryItem& item);
    void On_ItemEvent(const Event& event);

    std::uint32_t _rows;
    std::uint32_t _columns;
    std::uint32_t _spacingX;
    std::uint32_t _spacingY;
    std::uint64_t _pageSize = 0;
    std::uint32_t _page = 1;
    std::uint32_t _pageCount = 0;
    Items _items;
    Items _shown;
    std::vector<std::pair<std::string_view, ItemCallback>> _callbacks; ///< By event type.
};

} // namespace TidbitEngine
