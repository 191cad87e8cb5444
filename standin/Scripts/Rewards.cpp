/*
 * Pays for finished tasks, check-ins and rank, and takes lottery entries. Tasks and check-in
 * rewards are marked as claimed by putting their id in a set, where a second insertion fails; the
 * rank reward runs on a timer instead.
 */
#include "standin/Scripts/Actions.h"

namespace StandIn::Actions {
namespace {

/// False when the task is unfinished, or claimed already.
bool Claim(Player& player, const Row& task)
{
    // The progress is tested first, so an unfinished task is never marked as claimed.
    if (player.Progress(task) < task["completeAmt"] || !player.today.claimedTasks.insert(task.GetId()).second)
        return false;
    player.Receive(player.PayFor(task));
    return true;
}

} // namespace

void ClaimTask(Call& call)
{
    const bool isClaimed = Claim(call.player, call.Chosen(Catalogue().tasks, "rewardId"));
    Require(isClaimed, Status::NotNow, "That task cannot be claimed.");
}

void ClaimAllTasks(Call& call)
{
    bool isAnyClaimed = false;
    // The |= does not stop at the first success, so every task is tried.
    for (const Row& task : Catalogue().tasks.Rows())
        isAnyClaimed |= Claim(call.player, task);
    Require(isAnyClaimed, Status::NotNow, "No task can be claimed.");
}

void CheckIn(Call& call)
{
    // The days form a set, so a second check-in on the same day adds nothing.
    call.player.month.checkIns.insert(LocalDay(call.now).dayOfMonth);
}

void ClaimCheckInReward(Call& call)
{
    Account::Month& month = call.player.month;
    const Row& reward = call.Chosen(Catalogue().checkInRewards, "rewardId");
    Require(std::ssize(month.checkIns) >= reward["days"] && month.claimedRewards.insert(reward.GetId()).second,
            Status::NotNow, "That reward cannot be claimed.");
    call.player.Receive({.goldfish = reward["goldfish"]});
}

/// A claim that is not due pays nothing, but is not refused: only a reply closes the game's window.
void ClaimRankReward(Call& call)
{
    Player& player = call.player;
    if (call.now < player.rankRewardAt)
        return;
    for (const Row& band : Catalogue().rankBands.Rows()) {
        // Both ends belong to the band. A rank outside all bands earns nothing, yet the timer
        // below restarts.
        if (band["min_rank"] <= player.rank && player.rank <= band["max_rank"])
            player.Receive({.purrweed = band["purrweedAmt"], .goldfish = band["goldFishAmt"]});
    }
    // The next period runs from the claim and not from the due time, so late claims do not pile
    // up.
    player.rankRewardAt = call.now + Tuning::RANK_REWARD_PERIOD;
}

void EnterLottery(Call& call)
{
    Player& player = call.player;
    player.PayCash(Tuning::LOTTERY_FEE * call.Quantity());
    player.lottery.entries += call.Quantity();
    Require(player.lottery.entries <= Tuning::MOST, Status::NotNow, "The drum is full.");
    player.CountDeed("Lottery", call.Quantity());
}

} // namespace StandIn::Actions
