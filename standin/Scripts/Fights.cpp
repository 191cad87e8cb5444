/*
 * Plays both ends of the fights against rivals, raids, gauntlets and cops: a start checks the
 * player and describes the opponents, and a finish repeats the checks, takes the cost and settles
 * the outcome. The checks that both ends share sit in OpenRival, OpenRaid, OpenGauntlet and
 * MetCop, which read the call without changing it. A finish works out plain loot and hands it to
 * Award, which adds the bonuses, books the result and makes the reply row. Extra attempts,
 * fleeing, jail and bail are dealt with here too.
 */
#include "standin/Rules/Town.h"
#include "standin/Scripts/Actions.h"
#include "standin/Scripts/Blocks.h"

// The game plays a fight out by itself. Its start carries no token, so it is paid for when it ends: both check alike.
namespace StandIn::Actions {
namespace {

/// Gives the player the loot, and the row that tells of it.
Json Award(Player& player, const Loot& plain)
{
    // Callers must pass loot without bonuses, or these would count twice. The row is made from the
    // same amounts that go to Receive.
    const Loot loot = player.WithBonuses(plain);
    player.Receive(loot);
    return {{"expGain", loot.experience}, {"stolenPurrweed", loot.purrweed}, {"stolenCash", loot.cash}};
}

void RequireAttempt(const Counts& attempts, const Row& fight)
{
    Require(CountOf(attempts, fight.GetId()) > 0, Status::NotNow, "No attempt is left.");
}

/// The game offers attempts at a fight that is still locked, too.
void BuyAttempts(Call& call, Counts& attempts, const Row& fight)
{
    call.player.PayGoldfish(fight["attempts_cost"] * call.Quantity());
    // A fight with no entry yet starts from zero. The limit is checked after the addition, which
    // is fine because a refusal undoes the whole call.
    Amount& left = attempts[fight.GetId()];
    left += call.Quantity();
    Require(left <= Tuning::MOST, Status::NotNow, "Nobody can hold so many attempts.");
}

const Row& OpenRival(const Call& call)
{
    const Row& rival = call.Chosen(Catalogue().rivals, "opponentId");
    call.player.RequireFreedom();
    call.player.RequireStamina(Tuning::FIGHT_STAMINA);
    return rival;
}

const Row& OpenRaid(const Call& call)
{
    const Row& raid = call.Chosen(Catalogue().raids, "raidId");
    call.player.RequireFreedom();
    call.player.RequireLevel(raid["lvl_unlocked"]);
    RequireAttempt(call.player.raidAttempts, raid);
    return raid;
}

const Row& OpenGauntlet(const Call& call)
{
    const Row& gauntlet = call.Chosen(Catalogue().gauntlets, "gauntletId");
    call.player.RequireFreedom();
    call.player.RequireLevel(gauntlet["lvlUnlocked"]);
    call.player.RequireStamina(gauntlet["stamina_cost"]);
    RequireAttempt(call.player.gauntletAttempts, gauntlet);
    return gauntlet;
}

// Stamina is left out here because fleeing and surrendering use these checks too and cost none.
// StartCopFight asks for it, and FinishCopFight spends it.
const Row& MetCop(const Call& call)
{
    const Row& cop = call.Chosen(Catalogue().cops, "copId");
    call.player.RequireFreedom();
    return cop;
}

Loot Beat(Player& player, const Fighter& rival)
{
    // A smaller number is a better rank. Rank 8 that beats rank 5 becomes 5, but rank 3 that beats
    // rank 5 stays 3.
    player.rank = std::min(player.rank, rival.rank);
    player.CountDeed("WinFight");
    return UsualLoot(rival.level);
}

/// The player slips a place, and is robbed.
Loot LoseTo(Player& player, const Fighter& rival)
{
    // The lower of the two levels sets the stake: level 10 against level 30 is reckoned as level
    // 10, whoever is the stronger.
    const Loot stake = UsualLoot(std::min(player.level, rival.level)) * Tuning::DEFEAT_SHARE;
    // Each loss is capped at what the player holds, so a stake of 50 cash with 20 in hand takes
    // 20. The news and the loot both use these capped amounts.
    const Account::Robbery robbery{rival.name, std::min(stake.purrweed, player.purrweed),
                                   std::min(stake.cash, player.cash)};
    player.news.push_back(robbery);
    if (player.news.size() > Tuning::NEWS_KEPT)
        player.news.erase(player.news.begin());
    // The rank is capped at the number of rivals before one is added, so the last place is just
    // behind them all. With 100 rivals, 40 becomes 41, and 101 stays 101.
    player.rank = std::min(player.rank, Catalogue().rivals.Size()) + 1;
    // A defeat still brings experience. The robbed amounts are negative, so Award books gain and
    // loss together.
    return {stake.experience, -robbery.purrweed, -robbery.cash};
}

void Jail(Call& call, const Row& cop)
{
    // The term runs from now and replaces any earlier one. The bail is kept with the player
    // because PayBail is not told which cop it was.
    call.player.jailedUntil = call.now + cop["jailMinutes"] * MINUTE;
    call.player.bail = cop["bail"];
}

} // namespace

void StartBattle(Call& call)
{
    call.reply["OpponentBattleData"] = ListOf(Town::RivalSquad(call.player, OpenRival(call)), SquadFighterRow);
}

void FinishBattle(Call& call)
{
    Player& player = call.player;
    const Fighter rival = Town::Rival(player, OpenRival(call));
    // This must come after OpenRival, which asks for the full stamina of a fight and could refuse
    // once it is spent.
    player.SpendStamina(Tuning::FIGHT_STAMINA);
    const Loot loot = call.query.Flag("winLose") ? Beat(player, rival) : LoseTo(player, rival);
    call.reply["BattleResults"] = OneRow(Award(player, loot));
}

void StartRaid(Call& call)
{
    const Row& raid = OpenRaid(call);
    // Waves are numbered from 1, and the last one is included.
    for (Amount number = 1; number <= raid["number_of_waves"]; ++number) {
        const Town::Wave wave = Town::RaidWave(raid, number);
        call.reply["RaidWaves"].push_back({{"wave", number},
                                           {"enemy_type", raid.Text("enemy_type")},
                                           {"numberOfEnemies", wave.creatures},
                                           {"attack", wave.strength.attack},
                                           {"defense", wave.strength.defense},
                                           {"health", wave.strength.health},
                                           {"purrweed", wave.purrweed}});
    }
}

/// Experience and cash come from the waves of this attempt, purrweed from every wave ever reached.
void FinishRaid(Call& call)
{
    Player& player = call.player;
    const Row& raid = OpenRaid(call);
    // The old record is read before it is overwritten below. It is also the lower bound for the
    // reported wave, so a record never falls.
    const Amount first = player.HighestWave(raid);
    const Amount last = call.query.Number("highestWave", first, raid["number_of_waves"]);
    // OpenRaid has made sure that at least one attempt is left, so the count cannot drop below
    // zero.
    --player.raidAttempts[raid.GetId()];
    player.highestWaves[raid.GetId()] = last;
    player.CountDeed("Raid");

    // With a record of 4 and wave 7 reached, experience and cash are asked for waves 4 to 7. The
    // purrweed of this first result is then replaced by that for waves 1 to 7.
    Loot loot = Town::RaidLoot(raid, first, last);
    loot.purrweed = Town::RaidLoot(raid, 1, last).purrweed;
    call.reply["RaidResults"] = OneRow(Award(player, loot));
}

void BuyRaidAttempts(Call& call)
{
    BuyAttempts(call, call.player.raidAttempts, call.Chosen(Catalogue().raids, "raidId"));
}

void StartGauntlet(Call& call)
{
    call.reply["User"] = OneRow(GauntletFighterRow(call.player.AsFighter()));
    call.reply["Opponents"] = ListOf(Town::Bosses(call.player, OpenGauntlet(call)), GauntletFighterRow);
}

/// The game tells only how many bosses never came on, so each one that was faced counts.
void FinishGauntlet(Call& call)
{
    Player& player = call.player;
    const Row& gauntlet = OpenGauntlet(call);
    const Amount bosses = gauntlet["number_of_bosswicks"];
    // At most all bosses but one can be left, so at least one counts as faced. With 5 bosses and 2
    // left, 3 were faced.
    const Amount faced = bosses - call.query.Number("bosswicksLeft", 0, bosses - 1);
    --player.gauntletAttempts[gauntlet.GetId()];
    player.SpendStamina(gauntlet["stamina_cost"]);
    player.CountDeed("Gauntlet");

    // Experience and cash grow evenly with the bosses faced, purrweed with their square. At level
    // 10 with 3 faced, the purrweed below is half of 10 * 3 * 3, so 45 before bonuses, and the
    // gauntlet's own loot factor plays no part in it.
    Loot loot = UsualLoot(player.level) * (gauntlet.Real("loot") * static_cast<double>(faced));
    // What the gauntlet's card promises.
    loot.purrweed = Times(player.level * faced * faced, 0.5);
    call.reply["BattleResults"] = OneRow(Award(player, loot));
}

void BuyGauntletAttempts(Call& call)
{
    BuyAttempts(call, call.player.gauntletAttempts, call.Chosen(Catalogue().gauntlets, "gauntletId"));
}

void StartCopFight(Call& call)
{
    const Row& cop = MetCop(call);
    call.player.RequireStamina(cop["staminaCost"]);
    call.reply["CopBattleData"] = OneRow(CopFighterRow(cop));
}

/// The purrweed that was for sale is at stake.
void FinishCopFight(Call& call)
{
    Player& player = call.player;
    const Row& cop = MetCop(call);
    // The quantity comes from the request, so it is capped at what the player holds: 80 named with
    // 50 held puts 50 at stake.
    const Amount atStake = std::min(call.Quantity(), player.purrweed);
    const bool hasWon = call.query.Flag("winLose");
    player.SpendStamina(cop["staminaCost"]);
    if (hasWon)
        player.CountDeed("WinFight");
    else
        Jail(call, cop);

    // A win pays the usual loot for the cop's level times the cop's own factor. A defeat takes the
    // stake alone, and brings neither experience nor a loss of cash.
    Json results = Award(player, hasWon ? UsualLoot(cop["level"]) * cop.Real("loot") : Loot{.purrweed = -atStake});
    // The cast makes the reply hold 1 or 0 instead of true or false.
    results["victory"] = int{hasWon};
    call.reply["BattleResults"] = OneRow(results);
}

void Flee(Call& call)
{
    Player& player = call.player;
    const Amount percent = MetCop(call)["lostPercent"];
    // The loss goes straight to Receive, so no bonuses touch it. At 10 percent, 200 purrweed and
    // 50 cash lose 20 and 5.
    player.Receive({.purrweed = -PercentOf(player.purrweed, percent), .cash = -PercentOf(player.cash, percent)});
}

void Surrender(Call& call)
{
    Jail(call, MetCop(call));
}

/// A term that ran out while the player was making up their mind costs nothing.
void PayBail(Call& call)
{
    if (call.player.IsJailed())
        call.player.PayGoldfish(call.player.bail);
    // The bail may stay as it is, since the next jailing sets it anew.
    call.player.jailedUntil = 0;
}

} // namespace StandIn::Actions
