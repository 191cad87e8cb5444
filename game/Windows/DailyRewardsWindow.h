#pragma once

#include "engine/Assets/ObjectGallery/ObjectGallery.h"
#include "engine/DisplayObjects/SpriteAsButton.h"
#include "game/Objects/DailyReward.h"
#include "game/UI/ClaimAllButton.h"
#include "game/UI/Pager.h"
#include "game/Windows/LoadingWindow.h"
#include "game/Windows/Window.h"

namespace BosswickCom {

/// The day's tasks, with the player's progress and pay; a finished task is claimed alone, or all at once. It also
/// carries the tutorial's note on the dailies.
class DailyRewardsWindow : public Window
{
public:
    DailyRewardsWindow();

    /// The tasks as the manager holds them now, in the reverse of the server's order.
    void SetupGallery();

    void Remove() override;

private:
    Ref<Sprite> RewardRow(const DailyReward& reward);
    /// What a task pays in one currency: the icon on its box, and the amount at the box's foot.
    static Ref<Sprite> PayBox(std::string_view icon, std::uint32_t amount);
    void SetupPageIndexer();
    void RemovePageIndexer();
    void SetupClaimAll();

    void ClaimReward_CLicked(Event& event);
    void ClaimAllButton_Clicked();
    /// Bound to no window: the mark on the left bar must go, and the loading window with it, also when this window
    /// has been closed under the claim.
    Callback<> Claim_Complete();
    Callback<> Claim_Failed();
    /// After a claim, from the list that its reply brought.
    void ResetRewards();

    void HelpBtn_Clicked();
    void Added_ToStage(Event& event);
    void TutorialStart();
    static void Dailies_TutorialComplete();

    Ref<Clip> _panel;
    Ref<ObjectGallery> _gallery;
    Ref<Pager> _pager; ///< Only while the tasks fill more than one page.
    Ref<ClaimAllButton> _claimAll;
    Ref<SpriteAsButton> _help;
    Weak<LoadingWindow> _loading; ///< Of the claim in flight.
};

} // namespace BosswickCom
