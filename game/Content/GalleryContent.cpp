/*
 * Swaps in a newly built gallery whenever the cards have to change, keeping the player's page, and
 * holds at most one loading window for the panels built on it.
 */
#include "game/Content/GalleryContent.h"

#include "engine/DisplayObjects/SpriteAsButton.h"
#include "game/Windows/WindowManager.h"

#include <algorithm>

namespace BosswickCom {

void GalleryContent::SetupGallery()
{
    const Ref<ObjectGallery> old =
        std::exchange(_gallery, New<ObjectGallery>(_grid.rows, _grid.columns, _grid.spacingX, _grid.spacingY));
    AddChildAt(*_gallery, 0);
    AddCards(*_gallery);
    if (!old) {
        _gallery->CreateGallery();
        return;
    }
    old->RemoveAll();
    RemoveChild(*old);
    // The player stays on the page that showed, while it still holds cards.
    const std::uint64_t pageSize = std::uint64_t{std::max(_grid.rows, 1U)} * std::max(_grid.columns, 1U);
    // No cards still count as one page. At 3 a page, 4 cards make (4 + 2) / 3 = 2 pages, so a
    // player on page 3 lands on page 2.
    const auto pages =
        static_cast<std::uint32_t>(std::max<std::uint64_t>((_gallery->Length() + pageSize - 1) / pageSize, 1));
    _gallery->CreateGallery(nullptr, nullptr, nullptr, std::min(old->PageIndex(), pages));
    GalleryReplaced(*_gallery);
}

void GalleryContent::BeginLoading()
{
    // A window already up is closed first, as the field could no longer reach it once overwritten.
    CloseLoading();
    _loading = LoadingWindow::Open();
}

void GalleryContent::BeginLoading(Event& click)
{
    BeginLoading();
    click.CurrentTarget<SpriteAsButton>().RemoveAllListeners();
}

void GalleryContent::CloseLoading()
{
    if (const Ref<LoadingWindow> loading = std::exchange(_loading, nullptr))
        WindowManager::Instance().RemoveWindow(*loading);
}

void GalleryContent::RemoveAll()
{
    CloseLoading();
    if (_gallery)
        _gallery->RemoveAll();
    RemoveChildren();
}

} // namespace BosswickCom
