#pragma once

#include "engine/Assets/ObjectGallery/ObjectGallery.h"
#include "engine/Net/BaseWebRequest.h"
#include "game/Objects/SquadMember.h"
#include "game/UI/Pager.h"
#include "game/Windows/ConfirmWindow.h"
#include "game/Windows/LoadingWindow.h"

namespace BosswickCom {

/// Puts one of the player's friends who play into a slot of the squad: for free, or by buying the slot for
/// goldfish. It also opens the invites, and carries the last note of the tutorial.
class SelectSquadMembersWindow : public Window
{
public:
    /// A price of 0 chooses for free; above 0 each choice buys the slot, after a confirmation.
    SelectSquadMembersWindow(std::string slotId, std::uint32_t price);

    void Remove() override;

private:
    void SetupGallery();
    Ref<Sprite> FriendCard(const SquadMember& member);
    static Ref<Sprite> Details(const SquadMember& member, double top);
    void AddChoice(Sprite& card, const SquadMember& member);

    void SelectBtn_Clicked(Event& event);
    void BuyBtn_Clicked(Event& event);
    void Confirm_BuySquadMember(const Payload& payload);
    /// What a choice of that friend sends.
    Payload Choice(const std::string& memberId) const;
    void Send(const Payload& payload);
    /// Bound to no window: the squad and the goldfish are the player's even when the window has gone.
    JsonCallback SquadMemberUpdate_Complete();
    FailureCallback SquadMemberUpdate_Failed() const;

    void InviteBtn_Clicked();
    void HelpBtn_Clicked();

    void TutorialStart(Event& event);
    /// Ends the whole tutorial, wherever it stands, also when the window has gone.
    static void Friends_TutorialComplete();

    std::string _slotId;
    std::uint32_t _price;
    Ref<Clip> _panel;
    Ref<ObjectGallery> _gallery;
    Ref<Pager> _pager; ///< Only for more friends than a page holds.
    Ref<SpriteAsButton> _invite;
    Ref<SpriteAsButton> _help;
    Weak<LoadingWindow> _loading; ///< While the update is out.
};

} // namespace BosswickCom
