#pragma once

#include "engine/Assets/ObjectGallery/ObjectGallery.h"
#include "game/Interfaces/IRemovable.h"
#include "game/Windows/LoadingWindow.h"

namespace BosswickCom {

/// What the panels of cards share: a gallery, built again from the model whenever a card may have changed, and the
/// loading window that stands over the screen while a fight or a purchase loads.
///
///     RaidsContent::RaidsContent() : GalleryContent({1, 3, 10, 5}) { SetupGallery(); }
class GalleryContent : public Sprite, public IRemovable
{
public:
    struct Grid
    {
        std::uint32_t rows, columns, spacingX, spacingY;
    };

    /// Also closes a loading window that is still up.
    void RemoveAll() override;

protected:
    explicit GalleryContent(Grid grid) : _grid(grid) {}

    /// A new gallery of the cards that `AddCards` makes, on the page that showed before, or on the first, so that each
    /// button answers as its record now says. A loading window that is up stays up.
    void SetupGallery();
    ObjectGallery& Gallery() const { return *_gallery; }
    /// Adds one card a record, in the order in which they show.
    virtual void AddCards(ObjectGallery& gallery) = 0;
    /// After a gallery took the place of another.
    virtual void GalleryReplaced(ObjectGallery&) {}

    /// The loading window goes up, over the screen.
    void BeginLoading();
    /// Also the clicked button stops answering, so that one card loads once.
    void BeginLoading(Event& click);
    void CloseLoading();

private:
    Grid _grid;
    Ref<ObjectGallery> _gallery;
    Ref<LoadingWindow> _loading;
};

} // namespace BosswickCom
