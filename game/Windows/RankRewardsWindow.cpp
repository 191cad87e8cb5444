#include "game/Windows/RankRewardsWindow.h"

#include "engine/DisplayObjects/SpriteAsButton.h"
#include "engine/Managers/AudioManager/AudioManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/RankRewardsManager.h"
#include "game/Managers/ReplyChanges.h"
#include "game/Managers/ServerTimeManager.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Numbers.h"

namespace BosswickCom {
namespace {

constexpr double RANK_SIZE = 32;

const BosswickAccount& Account()
{
    return *AccountManager::Instance().Account();
}

/// A number in the style of that text, shrunk where it would be cut off.
void SetAmount(TextField& field, const TextAsset& style, double amount)
{
    SetLabel(field, style);
    field.SetText(NumberToText(amount));
    FitInBox(field);
}

} // namespace

RankRewardsWindow::RankRewardsWindow()
    : _panel(AddPanel("RewardsClaimScreen")),
      _reward(RankRewardsManager::Instance().GetReward(Account().Stats().Rank()))
{
    SetTitle(*_panel, Text(Strings::RANK_REWARDS_TEXT));
    SetLabel(_panel->Field("yourRankTf"), Text(Strings::YOUR_RANK_TEXT));
    SetAmount(_panel->Field("rankTf"), Text(Strings::YOUR_RANK_TEXT).Sized(RANK_SIZE), Account().Stats().Rank());
    SetAmount(_panel->Field("purrweedAmt"), Text(Strings::PURRWEED_AMT_FORMAT),
              _reward ? _reward->PurrweedAmount() : 0);
    SetAmount(_panel->Field("goldfishAmt"), Text(Strings::GOLDFISH_TEXT), _reward ? _reward->GoldfishAmount() : 0);

    Sprite& claim = _panel->Child("claimBtn");
    SetLabel(claim.Field("tf"), Text(Strings::CLAIM_TEXT));
    _panel->AddChild(New<SpriteAsButton>(claim, Listener{this, &RankRewardsWindow::Claim_Rewards_Clicked}));
}

void RankRewardsWindow::Claim_Rewards_Clicked()
{
    // The server decides what the claim pays, so the band goes unnamed.
    DataBaseManager::Instance().UrlRequestJSON(LinkNames::RANK_CLAIM_REWARD,
                                               {{"id", Account().ID()}, {"token", Account().Token()}},
                                               Claim_Reward_Complete(), Claim_Reward_Failed());
}

JsonCallback RankRewardsWindow::Claim_Reward_Complete()
{
    return JsonCallback::Unowned([window = Weak<RankRewardsWindow>(this)](const Value& reply) {
        // Statistics that cannot be read raise here, and so end as a failure that leaves the window open.
        ReplyChanges(reply).Stats().Apply();
        if (!window)
            return;
        AudioManager::Instance().playSoundFX(AudioConstants::CLOSE_BUTTON_CLICK);
        window->Close();
    });
}

/// The window stays for another try, but not once another claim has taken the reward: it has no close button, and a
/// server may refuse a claim that is not due.
FailureCallback RankRewardsWindow::Claim_Reward_Failed()
{
    return FailureCallback::Unowned([window = Weak<RankRewardsWindow>(this)](const std::string& error) {
        ReportError("Claim_Reward_Failed: ", error);
        if (window && !IsDue())
            window->Close();
    });
}

bool RankRewardsWindow::IsDue()
{
    return ServerTimeManager::Instance().CurrDate() > Account().Stats().RankRewardsDate();
}

} // namespace BosswickCom
