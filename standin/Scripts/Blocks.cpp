/*
 * Turns a player's state and the catalogues into the JSON that the game reads. Block looks a name
 * up in a table of builders and calls the one it finds. A builder takes a const Call, so building
 * a block leaves the player as it was. Most catalogue blocks go through Personal, which lays the
 * player's fields over each row, or through Plain, which shows the rows as they are. The fighter
 * rows at the end are also open to other callers.
 */
#include "standin/Scripts/Blocks.h"

#include "standin/Rules/Town.h"

namespace StandIn {
namespace {

// Where both have a key, the value in `more` wins. The row is taken by value, so the caller's own
// stays as it was.
Json Joined(Json row, const Json& more)
{
    row.update(more);
    return row;
}

/// A catalogue, with the fields that `own` gives for each row. Where that is null the row is left out.
template <class F>
Json Personal(const Table& table, const F& own)
{
    // A null from `own` is passed on as it is, and ListOf leaves it out.
    return ListOf(table.Rows(), [&](const Row& row) {
        const Json fields = own(row, row.GetId());
        return fields.is_null() ? fields : row.Shown(fields);
    });
}

// The catalogue is a template argument, so each instance is a plain function that fits the table
// in Block.
template <Table Catalogues::*TABLE>
Json Plain(const Call&)
{
    return ListOf((Catalogue().*TABLE).Rows(), [](const Row& row) { return row.Shown(); });
}

// A time of 0 means that there is no such wait, and goes out as null instead of as the date that 0
// would give.
Json DateOrNull(Time time)
{
    return time == 0 ? Json() : Json(DateText(time));
}

// Attack and defense are the fighter's full strength; for the player that includes spent points
// and weapons.
Json PersonFields(const Fighter& fighter)
{
    return {{"id", fighter.id},
            {"name", fighter.name},
            {"cat_idFK", fighter.cat},
            {"level", fighter.level},
            {"attack", fighter.strength.attack},
            {"defense", fighter.strength.defense}};
}

/// Wounds heal between fights.
Json HealthFields(const Fighter& fighter)
{
    return {{"health", fighter.strength.health}, {"maxHealth", fighter.strength.health}};
}

// Shares no key with PersonFields, so the two can be joined without either overwriting the other.
Json PetFields(const Pet& pet)
{
    return {{"petId", pet.kind->GetId()},
            {"petNameId", pet.kind->Text("name_id")},
            {"petLevel", pet.level},
            {"petAttack", pet.Grown("attack")},
            {"petDefense", pet.Grown("defense")},
            {"petHeal", pet.Grown("heal")},
            {"petHealCooldown", (*pet.kind)["healCooldown"]}};
}

// Health, attack and defense come from AsFighter, so the figures shown are those that the player
// fights with. Level, stamina and the currencies are read from the account itself.
Json StatsRow(const Player& player)
{
    const Fighter fighter = player.AsFighter();
    return Joined(HealthFields(fighter), {{"goldFish", player.goldfish},
                                          {"purrweed", player.purrweed},
                                          {"cash", player.cash},
                                          {"paymentTime", DateText(player.harvestAt)},
                                          {"level", player.level},
                                          {"experiencePoints", player.experience},
                                          {"stamina", player.stamina},
                                          {"maxStamina", player.MaxStamina()},
                                          {"attack", fighter.strength.attack},
                                          {"defense", fighter.strength.defense},
                                          {"unallocatedStats", player.FreePoints()},
                                          {"rank", player.rank},
                                          {"rank_rewards_time", DateText(player.rankRewardAt)}});
}

Json FriendRow(const Player& player, const Row& companion)
{
    const Fighter fighter = Town::Friend(player, companion);
    return Joined(PersonFields(fighter), HealthFields(fighter));
}

/// A row for each of the town's friends whom the game has named as the player's.
template <class F>
Json NamedFriends(const Call& call, const F& makeRow)
{
    // The ids arrive as text, so each friend's id is turned into text to be compared. Ids that
    // belong to no friend in the catalogue match nothing and are passed over.
    const std::set<std::string> named = call.query.List("friendsIds");
    return ListOf(Catalogue().friends.Rows(), [&](const Row& companion) {
        return named.contains(std::to_string(companion.GetId())) ? makeRow(companion) : Json();
    });
}

Json AccountStats(const Call& call)
{
    return OneRow(StatsRow(call.player));
}

Json WholeAccount(const Call& call)
{
    const Player& player = call.player;
    // An empty list, with no row at all, is the answer for an account that does not exist yet.
    if (!player.Exists())
        return Json::array();
    // This is the only block that holds the token. Flags go out as 0 or 1, here and in the other
    // blocks.
    return OneRow(Joined(StatsRow(player), {{"id", player.id},
                                            {"name", player.name},
                                            {"token", player.token},
                                            {"last_login", DateText(player.lastLogin)},
                                            {"cat_idFK", player.cat},
                                            {"pet_idFK", player.pet},
                                            {"tutorial_complete", int{player.isTutorialComplete}}}));
}

// The bail can outlast the sentence, as EndWaits clears only jailedUntil, so the cost is shown as
// 0 for a free player.
Json Jail(const Call& call)
{
    const Player& player = call.player;
    return OneRow({{"isInJail", int{player.IsJailed()}},
                   {"serverTime", DateText(call.now)},
                   {"leaveTime", DateOrNull(player.jailedUntil)},
                   {"leaveCost", player.IsJailed() ? player.bail : 0}});
}

Json ServerTime(const Call& call)
{
    const LocalDay day(call.now);
    return OneRow({{"Date", DateText(call.now)}, {"days", day.daysInMonth}, {"today", day.dayOfMonth}});
}

// The percentage is the level times the holding's increase: level 4 at 5 a level shows "20". It
// goes out as text, unlike the level.
Json EmpireItems(const Call& call)
{
    return Personal(Catalogue().holdings, [&](const Row& holding, Id id) {
        return Json{{"currentLevel", CountOf(call.player.holdingLevels, id)},
                    {"total_production", std::to_string(call.player.BonusPercent(holding))}};
    });
}

// The cost is that of the next tool, which rises with the number owned and takes the place of any
// cost in the catalogue row.
Json FarmTools(const Call& call)
{
    return Personal(Catalogue().tools, [&](const Row& tool, Id id) {
        return Json{{"owned", CountOf(call.player.tools, id)},
                    {"cost", call.player.ToolPrice(tool)},
                    {"coolDown", DateOrNull(CountOf(call.player.toolCooldowns, id))}};
    });
}

Json Weapons(const Call& call)
{
    return Personal(Catalogue().weapons, [&](const Row&, Id id) {
        return Json{{"owned", CountOf(call.player.weapons, id)}};
    });
}

Json Pets(const Call& call)
{
    return Personal(Catalogue().pets, [&](const Row& kind, Id id) {
        // A pet that is not unlocked has no level yet, so it is shown with its strength at level
        // 1.
        const Pet pet{&kind, std::max<Amount>(CountOf(call.player.petLevels, id), 1)};
        return Json{{"isUnlocked", int{call.player.petLevels.contains(id)}},
                    {"level", pet.level},
                    {"attack", pet.Grown("attack")},
                    {"defense", pet.Grown("defense")},
                    {"heal", pet.Grown("heal")}};
    });
}

Json Cops(const Call&)
{
    return Personal(Catalogue().cops, [](const Row& cop, Id) {
        // Divided as a real number, so that 90 minutes come out as 1.5 hours and not as 1.
        return Json{{"jailTimeHours", cop.Real("jailMinutes") / 60}};
    });
}

// The total covers the raid from wave 1 to its last, however far the player has come. The highest
// wave is 1 for a raid not yet played.
Json Raids(const Call& call)
{
    return Personal(Catalogue().raids, [&](const Row& raid, Id id) {
        return Json{{"highest_wave", call.player.HighestWave(raid)},
                    {"attempts", CountOf(call.player.raidAttempts, id)},
                    {"totalPurrweed", Town::RaidLoot(raid, 1, raid["number_of_waves"]).purrweed}};
    });
}

Json Gauntlets(const Call& call)
{
    return Personal(Catalogue().gauntlets, [&](const Row&, Id id) {
        return Json{{"attempts", CountOf(call.player.gauntletAttempts, id)}};
    });
}

// The rank is the one that Town::Rival works out around the player, not the bare place in the
// catalogue.
Json Opponents(const Call& call)
{
    return ListOf(Town::Opponents(call.player), [](const Fighter& rival) {
        return Joined(PersonFields(rival), {{"rank", rival.rank}});
    });
}

// The player's own row comes first, then those of the friends in the squad.
Json UserBattleData(const Call& call)
{
    return ListOf(Town::Squad(call.player), SquadFighterRow);
}

Json News(const Call& call)
{
    return ListOf(call.player.news, [](const Account::Robbery& news) {
        return Json{{"opponent_name", news.robber}, {"purrweed_lost", news.purrweed}, {"cash_lost", news.cash}};
    });
}

// A squad entry maps a slot to a friend's id. The slot goes out as unlockInfo_id, and the friend's
// strength is worked out afresh from the player's current level.
Json SquadMembers(const Call& call)
{
    return ListOf(call.player.squad, [&](const auto& slot) {
        return Joined(FriendRow(call.player, Catalogue().friends.Find(slot.second)), {{"unlockInfo_id", slot.first}});
    });
}

// Friends already in the squad are left out, so the list holds those who can still fill a slot.
Json Friends(const Call& call)
{
    return NamedFriends(call, [&](const Row& companion) {
        return call.player.HasInSquad(companion) ? Json() : FriendRow(call.player, companion);
    });
}

// Leaves out friends who have had a gift today. BeginDay empties that record, so they come back
// the next day.
Json MailableFriends(const Call& call)
{
    return NamedFriends(call, [&](const Row& companion) {
        if (call.player.today.giftedFriends.contains(companion.GetId()))
            return Json();
        return Json{{"id", std::to_string(companion.GetId())},
                    {"name", companion.Text("name")},
                    {"cat_idFK", companion["cat"]}};
    });
}

// An entry holds just the sender's id and the expiry time. What the gift is comes from the
// sender's catalogue row, so a change there also changes gifts already sent.
Json Mail(const Call& call)
{
    return ListOf(call.player.mail, [](const auto& mail) {
        const Row& sender = Catalogue().friends.Find(mail.first);
        const Row& gift = Catalogue().gifts.Find(sender["gift"]);
        return Json{{"sender_id", std::to_string(sender.GetId())},
                    {"senderName", sender.Text("name")},
                    {"senderCatId", sender["cat"]},
                    {"item_id", gift.GetId()},
                    {"itemNameID", gift.Text("itemNameID")},
                    {"type", gift.Text("type")},
                    {"amount", gift["amount"]},
                    {"expireDate", DateText(mail.second)}};
    });
}

/// The game has no mark for a task that is claimed, so that leaves the list.
Json DailyRewards(const Call& call)
{
    return Personal(Catalogue().tasks, [&](const Row& task, Id id) {
        if (call.player.today.claimedTasks.contains(id))
            return Json();
        // Cash and purrweed follow the player's current level, so the figures rise with it until
        // the task is claimed. Goldfish are not laid over the row, because PayFor takes them from
        // the catalogue unchanged.
        const Loot pay = call.player.PayFor(task);
        return Json{
            {"cashAmt", pay.cash}, {"purrweedAmt", pay.purrweed}, {"accountAmount", call.player.Progress(task)}};
    });
}

Json CheckIns(const Call& call)
{
    return ListOf(call.player.month.checkIns, [](int day) { return Json{{"day", day}}; });
}

// Claims belong to the month's record, which BeginDay replaces when the month changes, so rewards
// then show as unclaimed again.
Json CheckInRewards(const Call& call)
{
    return Personal(Catalogue().checkInRewards, [&](const Row&, Id id) {
        return Json{{"claimed", int{call.player.month.claimedRewards.contains(id)}}};
    });
}

// The total is the one that DrawLottery rolls against: 10 entries of the player's make 50 with the
// town's 40, a chance of 1 in 5.
Json LotteryInfo(const Call& call)
{
    const Account::Lottery& lottery = call.player.lottery;
    return OneRow({{"jackpotAmt", call.player.Jackpot()},
                   {"entryFee", Tuning::LOTTERY_FEE},
                   {"drawDate", DateText(lottery.drawAt, "%d %b at %H:%M")},
                   {"pastWinner", lottery.lastWinner},
                   {"totalEntries", Tuning::LOTTERY_TOWN_ENTRIES + lottery.entries}});
}

} // namespace

// The name must match a key exactly, as at() throws for one that is not in the table.
Json Block(std::string_view name, const Call& call)
{
    // Built on the first call and kept. The keys are views of string literals, which last as long
    // as the program does.
    static const std::map<std::string_view, Json (*)(const Call&)> BLOCKS{
        {"Abilities", Plain<&Catalogues::abilities>},
        {"Account", WholeAccount},
        {"AccountStats", AccountStats},
        {"Cats", Plain<&Catalogues::cats>},
        {"CheckInRewards", CheckInRewards},
        {"CheckIns", CheckIns},
        {"Cops", Cops},
        {"DailyRewards", DailyRewards},
        {"EmpireItems", EmpireItems},
        {"FarmTools", FarmTools},
        {"Friends", Friends},
        {"Gauntlets", Gauntlets},
        {"Jail", Jail},
        {"Levels", Plain<&Catalogues::levels>},
        {"LotteryInfo", LotteryInfo},
        {"Mail", Mail},
        {"MailItems", Plain<&Catalogues::gifts>},
        {"MailableFriends", MailableFriends},
        {"News", News},
        {"Opponents", Opponents},
        {"Pets", Pets},
        {"PotionItems", Plain<&Catalogues::potions>},
        {"Raids", Raids},
        {"RankRewards", Plain<&Catalogues::rankBands>},
        {"SellPurrweedItems", Plain<&Catalogues::buyers>},
        {"ServerTime", ServerTime},
        {"ShopItems", Plain<&Catalogues::packs>},
        {"SquadMembers", SquadMembers},
        {"SquadMembersUnlockInfo", Plain<&Catalogues::squadSlots>},
        {"UserBattleData", UserBattleData},
        {"Weapons", Weapons},
    };
    return BLOCKS.at(name)(call);
}

// Gives health without a maximum, which SquadFighterRow adds.
Json GauntletFighterRow(const Fighter& fighter)
{
    return Joined(Joined(PersonFields(fighter), PetFields(fighter.pet)),
                  {{"health", fighter.strength.health}, {"rank", fighter.rank}});
}

// The maximum equals the health, since a fighter enters at full strength. The pet's id is given
// twice, as petId and as pet_idFK.
Json SquadFighterRow(const Fighter& fighter)
{
    return Joined(GauntletFighterRow(fighter),
                  {{"maxHealth", fighter.strength.health}, {"pet_idFK", fighter.pet.kind->GetId()}});
}

// A cop is not made into a Fighter: the figures are copied straight from the catalogue row, and
// the pet is taken at level 1.
Json CopFighterRow(const Row& cop)
{
    Json row = PetFields({&Catalogue().pets.Find(cop["pet_id"]), 1});
    // These keys must be among the row's shown fields. One that is kept under "rules" is not found
    // here, and at() throws.
    for (const char* key : {"id", "name_id", "numberOfCops", "level", "health", "attack", "defense"})
        row[key] = cop.Shown().at(key);
    return row;
}

} // namespace StandIn
