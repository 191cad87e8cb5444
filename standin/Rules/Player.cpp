/*
 * Keeps the rules for what a player holds, earns and spends. Payments go through Pay, which
 * refuses before it subtracts, and gains go through Receive, which keeps each amount within 0 and
 * MOST and then raises the level. Maximum stamina and free points are worked out from the level
 * and the spent points on each call, so they need no updating.
 */
#include "standin/Rules/Player.h"

#include "standin/Refusal.h"
#include "standin/Rules/Catalogues.h"
#include "standin/Rules/Tuning.h"

namespace StandIn {
namespace {

void Add(Amount& held, Amount gain)
{
    held = std::clamp<Amount>(held + gain, 0, Tuning::MOST);
}

void Pay(Amount& held, Amount price, const std::string& currency)
{
    Require(held >= price, Status::TooDear, "Not enough " + currency + ".");
    held -= price;
}

} // namespace

Player Player::Newcomer(const std::string& id, Time now)
{
    Player player;
    player.id = id;
    player.goldfish = Tuning::FIRST_GOLDFISH;
    player.purrweed = Tuning::FIRST_PURRWEED;
    player.cash = Tuning::FIRST_CASH;
    player.stamina = Tuning::FIRST_STAMINA;
    // One place below the last rival, at the foot of the ladder.
    player.rank = Catalogue().rivals.Size() + 1;
    player.harvestAt = now + Tuning::HARVEST_PERIOD;
    player.rankRewardAt = now + Tuning::RANK_REWARD_PERIOD;
    player.tools[Catalogue().tools.At(1).GetId()] = 1;
    // AsFighter looks the pet up with at(), which throws if its level is missing.
    player.petLevels[player.pet] = 1;
    return player;
}

Fighter Player::AsFighter() const
{
    Strength strength = Strength::OfLevel(level);
    strength.health += spentPoints.health * Tuning::HEALTH_PER_POINT;
    strength.attack += spentPoints.attack;
    strength.defense += spentPoints.defense;
    for (const auto& [weapon, count] : weapons)
        strength.AddWeapons(Catalogue().weapons.Find(weapon), count);
    return {id, name, cat, level, rank, strength, {&Catalogue().pets.Find(pet), petLevels.at(pet)}};
}

Amount Player::MaxStamina() const
{
    return Tuning::FIRST_STAMINA + spentPoints.stamina;
}

// Level 5 has earned 4 * 3 = 12 points. The result is negative when more are spent, which
// AllocateStats uses as its check.
Amount Player::FreePoints() const
{
    const Amount spent = spentPoints.health + spentPoints.stamina + spentPoints.attack + spentPoints.defense;
    return (level - 1) * Tuning::POINTS_PER_LEVEL - spent;
}

bool Player::HasInSquad(const Row& companion) const
{
    return std::ranges::any_of(squad, [&](const auto& slot) { return slot.second == companion.GetId(); });
}

Amount Player::BonusPercent(const Row& holding) const
{
    return CountOf(holdingLevels, holding.GetId()) * holding["production_increase"];
}

Loot Player::WithBonuses(Loot loot) const
{
    return {WithBonus(loot.experience, Holding::Experience), WithBonus(loot.purrweed, Holding::Purrweed),
            WithBonus(loot.cash, Holding::Cash), loot.goldfish};
}

// A gain of 200 at 15 percent becomes 230. A loss passes unchanged, so holdings do not make it
// worse.
Amount Player::WithBonus(Amount gain, Holding holding) const
{
    return gain + PercentOf(std::max<Amount>(gain, 0), BonusPercent(Catalogue().holdings.Find(Id(holding))));
}

Amount Player::Harvest() const
{
    Amount harvest = 0;
    for (const auto& [tool, count] : tools)
        harvest += Catalogue().tools.Find(tool)["production_amount"] * count;
    return harvest;
}

// The price of the next one: at a cost of 100 with 2 owned, 100 * 1.3 * 1.3 = 169.
Amount Player::ToolPrice(const Row& tool) const
{
    const double price = tool.Real("cost") * std::pow(Tuning::TOOL_PRICE_GROWTH, CountOf(tools, tool.GetId()));
    // Capped before rounding, since the power can outgrow what an Amount holds.
    return std::llround(std::min<double>(price, Tuning::MOST));
}

// At least 1, even for a raid not yet played.
Amount Player::HighestWave(const Row& raid) const
{
    return std::max<Amount>(CountOf(highestWaves, raid.GetId()), 1);
}

Amount Player::Jackpot() const
{
    return Tuning::LOTTERY_JACKPOT + lottery.entries / Tuning::LOTTERY_ENTRIES_PER_PURRWEED;
}

Loot Player::PayFor(const Row& task) const
{
    const Loot usual = UsualLoot(level);
    return {0, usual.purrweed * task["purrweedLoots"], usual.cash * task["cashLoots"], task["goldFishAmt"]};
}

Amount Player::Progress(const Row& task) const
{
    const auto deeds = today.deeds.find(task.Text("type"));
    return deeds == today.deeds.end() ? 0 : deeds->second;
}

void Player::RequireLevel(Amount needed) const
{
    Require(level >= needed, Status::Forbidden, "That unlocks at level " + std::to_string(needed) + ".");
}

void Player::RequireStamina(Amount needed) const
{
    Require(stamina >= needed, Status::TooDear, "Not enough stamina.");
}

void Player::RequireFreedom() const
{
    Require(!IsJailed(), Status::NotNow, "Not from jail.");
}

void Player::PayCash(Amount price)
{
    Pay(cash, price, "cash");
}

void Player::PayGoldfish(Amount price)
{
    Pay(goldfish, price, "goldfish");
}

void Player::SpendStamina(Amount cost)
{
    Pay(stamina, cost, "stamina");
}

// The cap is the current maximum, so raise that first when both change.
void Player::RestoreStamina(Amount amount)
{
    stamina = std::min(stamina + amount, MaxStamina());
}

void Player::Receive(const Loot& loot)
{
    Add(purrweed, loot.purrweed);
    Add(cash, loot.cash);
    Add(goldfish, loot.goldfish);
    Add(experience, loot.experience);

    const Table& levels = Catalogue().levels;
    // Experience counts from the start of the current level, and one gain can pass several. If the
    // next two levels need 100 and 150, then 270 passes both and leaves 20. At the last level it
    // just piles up.
    while (level < levels.Size() && experience >= levels.At(level + 1)["experience"]) {
        experience -= levels.At(++level)["experience"];
        // Each new level refills stamina.
        stamina = MaxStamina();
    }
}

void Player::CountDeed(const std::string& type, Amount times)
{
    Add(today.deeds[type], times);
}

} // namespace StandIn
