#pragma once

#include "engine/Assets/ObjectGallery/ObjectGallery.h"
#include "game/Windows/SendItemsWindow.h"

#include <string>
#include <vector>

namespace Tests {

/// What the gift window shows and does, whichever server answers it.
struct GiftsView
{
    static TidbitEngine::ObjectGallery& Friends();
    static TidbitEngine::ObjectGallery& Items();
    /// The ids of the entries on the page shown, in the order of the page.
    static std::vector<std::string> Shown(TidbitEngine::ObjectGallery& gallery);
    static bool IsMarked(const TidbitEngine::GalleryItem& item);
    static bool IsGlowing(const TidbitEngine::GalleryItem& item);
    /// The friend's card, on the page shown.
    static TidbitEngine::GalleryItem& Card(std::string_view friendId);
    static std::string Counter();
    static bool IsLoading();
    static bool HasPager();
    /// A row of `MailableFriends` as the server sends it.
    static Platform::Record FriendRow(const std::string& id, const std::string& name, int cat);
};

} // namespace Tests
