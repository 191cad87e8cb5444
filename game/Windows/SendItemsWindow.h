#pragma once

#include "engine/Assets/ObjectGallery/ObjectGallery.h"
#include "game/Objects/MailableFriend.h"
#include "game/Objects/MailableItem.h"
#include "game/UI/FriendPicks.h"
#include "game/UI/Pager.h"
#include "game/Windows/LoadingWindow.h"

#include <optional>

namespace BosswickCom {

/// Sends the gift, item "1", to up to 50 friends who play, then tells them through the network.
class SendItemsWindow : public Window
{
public:
    static constexpr std::uint32_t MAX_SENDABLE_ITEMS = 50;

    SendItemsWindow();

    void Remove() override;

private:
    void SetupFriendsGallery();
    void ResetFriendsGallery();
    void SetupItemsGallery();
    Ref<Sprite> FriendCard(const MailableFriend& friendRow);
    Ref<Sprite> ItemRow(const MailableItem& item, double width);

    void Friend_Clicked(GalleryItem& item);
    void Friend_Over(GalleryItem& item);
    void Friend_Out(GalleryItem& item);
    void Senditems_Clicked();

    /// Bound to no window: the server has the gift, so the friends hear of it even when the window has gone.
    Callback<> MailSent_Complete();
    Callback<> MailSent_Failed();
    static void NotifyReceivers(const std::vector<std::string>& ids, const std::string& message);
    static void SendGameRequestWeb(const std::vector<std::string>& ids, const std::string& message);
    static void SendGameRequestMobile(const std::vector<std::string>& ids, const std::string& message);

    Ref<Clip> _panel;
    FriendPicks _picks;
    Ref<ObjectGallery> _friends;
    Ref<Pager> _pager; ///< Only while the friends need more than one page.
    Ref<ObjectGallery> _items;
    std::optional<std::string> _selectedItem;
    Weak<LoadingWindow> _loading; ///< While the gift is out.
};

} // namespace BosswickCom
