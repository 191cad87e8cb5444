#pragma once

#include "engine/Assets/ObjectGallery/ObjectGallery.h"
#include "engine/DisplayObjects/SpriteAsButton.h"
#include "game/Objects/Mail.h"
#include "game/UI/ClaimAllButton.h"
#include "game/UI/Pager.h"
#include "game/Windows/LoadingWindow.h"

namespace BosswickCom {

/// The gifts that friends have sent: each claimed alone, or all at once. Only stamina potions can be claimed, and
/// only while the stamina is short.
class MailWindow : public Window
{
public:
    MailWindow();

    /// Also lets go of the page controls and the rows.
    void Remove() override;

private:
    /// A new gallery of the inbox on page 1, three rows a page, with the page controls when it has more than one.
    void SetupMail();
    /// The inbox as the last reply left it.
    void ResetMail();
    Ref<Sprite> MailRow(const Mail& mail);
    /// Dims the claim-all button and makes it deaf, for the life of the window.

    void ClaimReward_CLicked(Event& event);
    void ClaimAll_Clicked();
    void Senditems_Clicked();

    /// Bound to no window: the left bar's mark must go, and the loading window with it, even when the inbox has been
    /// closed.
    Callback<> ClaimMail_Complete(LoadingWindow& loading);
    static Callback<> ClaimMail_Failed(LoadingWindow& loading);
    /// The inbox as the claim left it, and the claim-all button dimmed when nothing is left to claim.
    void ShowClaimed();

    Ref<Clip> _panel;
    Ref<ObjectGallery> _gallery;
    Ref<Pager> _pager;
    Ref<ClaimAllButton> _claimAll;
};

} // namespace BosswickCom
