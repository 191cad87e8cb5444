/*
 * Brings a player up to the present before a request is served. PassTime restores stamina, drops
 * waits that are over, then starts a new day and draws the lottery if either is due. It works from
 * times stored in the player, so a long absence is made up in one call, with one new day and one
 * draw however many were missed.
 */
#include "standin/Rules/PassTime.h"

#include "standin/Rules/Catalogues.h"
#include "standin/Rules/Tuning.h"

namespace StandIn {
namespace {

// One point comes back for each whole STAMINA_PERIOD. 25 past restedAt gives 2 points and moves
// restedAt on by 20, so the other 5 count next time.
void Rest(Player& player, Time now)
{
    const Amount regained = std::max<Time>(now - player.restedAt, 0) / Tuning::STAMINA_PERIOD;
    player.RestoreStamina(regained);
    player.restedAt = player.IsRested() ? now : std::min(player.restedAt + regained * Tuning::STAMINA_PERIOD, now);
}

void EndWaits(Player& player, Time now)
{
    const auto isOver = [now](const auto& wait) { return wait.second <= now; };
    std::erase_if(player.toolCooldowns, isOver);
    std::erase_if(player.mail, isOver);
    // IsJailed only tests for 0, so a served sentence must be cleared here.
    if (player.jailedUntil <= now)
        player.jailedUntil = 0;

    // These two recur, so a clock that was set back would stall them.
    player.harvestAt = std::min(player.harvestAt, now + Tuning::HARVEST_PERIOD);
    player.rankRewardAt = std::min(player.rankRewardAt, now + Tuning::RANK_REWARD_PERIOD);
}

/// Attempts that were bought are kept.
void TopUp(Counts& attempts, const Table& fights)
{
    for (const Row& fight : fights.Rows())
        attempts[fight.GetId()] = std::max(attempts[fight.GetId()], fight["attemptsADay"]);
}

void BeginDay(Player& player, const LocalDay& day, Time now)
{
    player.today = {day.number};
    if (player.month.number != day.monthNumber)
        player.month = {day.monthNumber};
    TopUp(player.raidAttempts, Catalogue().raids);
    TopUp(player.gauntletAttempts, Catalogue().gauntlets);

    // The first sender moves on by one friend each day. Mail is keyed by friend, so a new gift
    // replaces an unclaimed one.
    const Table& friends = Catalogue().friends;
    for (Amount gift = 0; gift < Tuning::GIFTS_A_DAY; ++gift)
        player.mail[friends.At(1 + (day.number + gift) % friends.Size()).GetId()] = now + Tuning::GIFT_LIFE;
}

void DrawLottery(Player& player, Time now, const Dice& dice)
{
    const Amount draw = now / Tuning::LOTTERY_PERIOD;
    const Row& luckyRival = Catalogue().rivals.At(1 + draw % Catalogue().rivals.Size());
    const Amount entries = player.lottery.entries;
    // With 10 entries the chance is 10 in 50; with none it is nil.
    const bool hasWon = dice.Roll(1, entries + Tuning::LOTTERY_TOWN_ENTRIES) <= entries;
    if (hasWon)
        player.Receive({.purrweed = player.Jackpot()});
    // Comes after the payment, because Jackpot reads the entries that this wipes.
    player.lottery = {.drawAt = (draw + 1) * Tuning::LOTTERY_PERIOD,
                      .lastWinner = hasWon ? player.name : luckyRival.Text("name")};
}

} // namespace

void PassTime(Player& player, Time now, const Dice& dice)
{
    Rest(player, now);
    EndWaits(player, now);
    if (const LocalDay day(now); day.number != player.today.number)
        BeginDay(player, day, now);
    if (player.lottery.drawAt <= now)
        DrawLottery(player, now, dice);
}

} // namespace StandIn
