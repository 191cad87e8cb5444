#pragma once

#include "engine/Facebook/FBDialogs.h"
#include "engine/Facebook/FBUser.h"
#include "engine/Net/BaseWebRequest.h"
#include "game/UI/FriendPicks.h"
#include "game/UI/Pager.h"
#include "game/Windows/LoadingWindow.h"

namespace BosswickCom {

/// Invites up to 50 friends who do not play yet through the network's request dialog, and tells the server how many
/// were asked.
class FriendInviteWindow : public Window
{
public:
    static constexpr std::uint32_t MAX_INVITES = 50;

    FriendInviteWindow();

    void Remove() override;

private:
    /// The friends who may be invited, by name, on that page.
    void SetupGallery(std::uint32_t startPage);
    static Ref<Sprite> FriendEntry(const FBUser& person);
    /// After an invitation: nothing chosen, every friend listed again, on the page that showed.
    void ResetGallery();

    void Friend_Clicked(GalleryItem& item);
    void Friend_Over(GalleryItem& item);
    void Friend_Out(GalleryItem& item);

    void InviteFriends_Clicked();
    void InviteFriendsMobile_Clicked();
    /// Bound to no window: the friends have been asked even when it has gone, and the server counts them.
    RecipientsCallback InvitedFirend();
    static void InvitedFirend(const Weak<FriendInviteWindow>& window, const std::vector<std::string>& ids);
    static JsonCallback InvitedFriends_Complete(const Weak<FriendInviteWindow>& window,
                                                const Weak<LoadingWindow>& loading);
    static FailureCallback InvitedFriends_Failed(const Weak<FriendInviteWindow>& window,
                                                 const Weak<LoadingWindow>& loading);

    Ref<Clip> _panel;
    FriendPicks _picks;
    Ref<ObjectGallery> _gallery;
    Ref<Pager> _pager; ///< Only when the friends fill more than a page.
};

} // namespace BosswickCom
