/*
 * Keeps the table of scripts that the game can call, and runs them. FindScript picks an entry by
 * name; its Run then identifies the caller, lets time pass, performs the action, adds the listed
 * blocks to the reply and saves the player, in that order. A refusal on the way leaves before the
 * save, but an action may have written to the store directly, as recording a payment does, which
 * is why Run needs a transaction around it. The two lookups at the end of the chain of catalogues
 * tell whether a name or an id belongs to a cat that the computer runs.
 */
#include "standin/Scripts/Scripts.h"

#include "standin/Rules/PassTime.h"
#include "standin/Scripts/Actions.h"
#include "standin/Scripts/Blocks.h"

#include <array>
#include <strings.h>

namespace StandIn {
namespace {

using namespace Actions;

// These are the names of request parameters, not their values. The two payment scripts spell out
// callers of their own in the table, because their parameters are named differently.
constexpr Script::Caller BY_TOKEN{"id", "token"};
// The game sends no token to these.
constexpr Script::Caller BY_ID{"id"};
// An unknown id is welcome here and gets a fresh player instead of a refusal, so that the game can
// load its data and log in before an account exists.
constexpr Script::Caller ANYONE{.idKey = "id", .mayBeNew = true};

// clang-format off
const std::vector<Script> SCRIPTS{
    {"GetGameData", ANYONE, nullptr,
     {"Cats", "ShopItems", "SellPurrweedItems", "PotionItems", "Levels", "EmpireItems", "FarmTools", "Weapons", "Cops",
      "SquadMembersUnlockInfo", "SquadMembers", "Friends", "Abilities", "News", "Opponents", "RankRewards", "CheckIns",
      "CheckInRewards", "DailyRewards", "Raids", "Pets", "Gauntlets", "Mail", "MailableFriends", "MailItems",
      "LotteryInfo", "ServerTime"}},
    {"AccountInfo",      ANYONE,   LogIn,            {"Account", "Jail"}},
    {"InsertAccount",    ANYONE,   CreateAccount,    {"Account", "Jail", "Opponents"}},
    {"AccountRename",    BY_TOKEN, Rename,           {"Account", "Jail"}},
    {"TutorialComplete", BY_ID,    CompleteTutorial, {"Account", "Jail"}},
    {"AccountStats",     BY_ID,    TellStats,        {}},
    {"AllocateStats",    BY_TOKEN, AllocateStats,    {"AccountStats"}},
    {"ResetStats",       BY_TOKEN, ResetStats,       {"AccountStats"}},

    {"UpdatePurrweedAndPayTime",   BY_TOKEN, CollectHarvest, {"AccountStats"}},
    {"FinishPurrweedHarvest",      BY_TOKEN, FinishHarvest,  {"AccountStats"}},
    {"UpdateFarmTools",            BY_TOKEN, BuyTool,        {"AccountStats", "DailyRewards", "FarmTools"}},
    {"UpdateAllFarmTools",         BY_TOKEN, BuyAllTools,    {"AccountStats", "DailyRewards", "FarmTools"}},
    {"UpdateFarmToolsCooldowns",   BY_TOKEN, CheckCooldown,  {"FarmTools"}},
    {"UpdateCooldownWithGoldfish", BY_TOKEN, FinishCooldown, {"AccountStats", "DailyRewards", "FarmTools"}},
    {"SellPurrweed",               BY_TOKEN, SellPurrweed,   {"AccountStats", "DailyRewards"}},

    {"UpdateWeapons",      BY_TOKEN, BuyWeapons,     {"AccountStats", "DailyRewards", "Weapons"}},
    {"BuyPotion",          BY_TOKEN, BuyPotion,      {"AccountStats"}},
    {"UpdateAccountPerks", BY_TOKEN, UpgradeHolding, {"AccountStats", "DailyRewards", "EmpireItems"}},
    {"UnlockPet",          BY_TOKEN, UnlockPet,      {"AccountStats", "Pets"}},
    {"UpdateAccountPets",  BY_TOKEN, UpgradePet,     {"AccountStats", "DailyRewards", "Pets"}},
    {"EquipPet",           BY_TOKEN, EquipPet,       {"Account", "Jail"}},
    {"InsertFacebookTransaction",  {"accountId"},                 CreditWebPayment,   {"AccountStats", "DailyRewards"}},
    {"InsertPlayStoreTransaction", {"accountId", "accountToken"}, CreditStorePayment, {"AccountStats", "DailyRewards"}},

    {"SelectBattleData",         BY_ID,    StartBattle,         {"UserBattleData"}},
    {"BattleComplete",           BY_TOKEN, FinishBattle,        {"AccountStats", "DailyRewards", "News", "Opponents",
                                                                 "Gauntlets"}},
    {"SelectRaidWaves",          BY_ID,    StartRaid,           {"UserBattleData"}},
    {"RaidComplete",             BY_TOKEN, FinishRaid,          {"AccountStats", "DailyRewards", "News", "Raids"}},
    {"AddRaidAttempts",          BY_TOKEN, BuyRaidAttempts,     {"AccountStats", "DailyRewards", "Raids"}},
    {"SelectGauntletBattleData", BY_ID,    StartGauntlet,       {}},
    {"GauntletComplete",         BY_TOKEN, FinishGauntlet,      {"AccountStats", "DailyRewards", "News", "Opponents",
                                                                 "Gauntlets"}},
    {"AddGauntletAttempts",      BY_TOKEN, BuyGauntletAttempts, {"AccountStats", "DailyRewards", "Gauntlets"}},

    {"SelectCopBattleData",             BY_ID,    StartCopFight,  {"UserBattleData"}},
    {"BattleCopComplete",               BY_TOKEN, FinishCopFight, {"AccountStats", "DailyRewards", "Jail"}},
    {"FleeFromCops",                    BY_TOKEN, Flee,           {"AccountStats"}},
    {"JailAccount",                     BY_TOKEN, Surrender,      {}},
    {"RemoveJailedAccount",             BY_TOKEN, nullptr,        {"AccountStats", "Jail"}},
    {"RemoveJailedAccountWithGoldfish", BY_TOKEN, PayBail,        {"AccountStats", "Jail"}},

    {"ClaimDailyReward",     BY_TOKEN, ClaimTask,          {"AccountStats", "DailyRewards"}},
    {"ClaimAllDailyRewards", BY_TOKEN, ClaimAllTasks,      {"AccountStats", "DailyRewards"}},
    {"CheckIn",              BY_TOKEN, CheckIn,            {"CheckIns"}},
    {"ClaimCheckInReward",   BY_TOKEN, ClaimCheckInReward, {"AccountStats", "CheckInRewards"}},
    {"ClaimRankReward",      BY_TOKEN, ClaimRankReward,    {"AccountStats"}},
    {"LotteryEntry",         BY_TOKEN, EnterLottery,       {"AccountStats", "DailyRewards", "LotteryInfo"}},

    {"UpdateSquadMembers", BY_TOKEN, FillSquadSlot, {"AccountStats", "SquadMembers", "Friends"}},
    {"InvitedFriends",     BY_TOKEN, CountInvites,  {"DailyRewards"}},
    {"InsertMail",         BY_TOKEN, SendGifts,     {"MailableFriends"}},
    {"ClaimMail",          BY_TOKEN, ClaimGift,     {"AccountStats", "Mail"}},
    {"ClaimAllMail",       BY_TOKEN, ClaimAllGifts, {"AccountStats", "Mail"}},
};
// clang-format on

Player Identify(const Script::Caller& caller, const Query& query, Store& store, Time now)
{
    // The parameter that holds the id differs between scripts, so it is taken from the caller's
    // entry and not fixed here.
    const std::string& id = query.Word(caller.idKey);
    const std::optional<Account> account = store.Load(id);
    if (!account) {
        Require(caller.mayBeNew, Status::Unknown, "There is no such account.");
        // The newcomer exists only in memory at this point. Run decides at its end whether there
        // is an account to save.
        return Player::Newcomer(id, now);
    }
    // The test for a null key must come first: scripts without a token have no parameter name to
    // look up.
    Require(!caller.tokenKey || query.Word(caller.tokenKey) == account->token, Status::Forbidden, "Wrong token.");
    return {*account};
}

/// Whether any of the cats that the computer runs passes the test.
template <class P>
bool IsTownsfolk(const P& passes)
{
    // The array holds pointers, so the three tables are not copied. The search ends at the first
    // row that passes.
    return std::ranges::any_of(std::array{&Catalogue().rivals, &Catalogue().friends, &Catalogue().bosses},
                               [&](const Table* townsfolk) { return std::ranges::any_of(townsfolk->Rows(), passes); });
}

} // namespace

bool IsNameTaken(Store& store, const std::string& name)
{
    // strcasecmp gives 0 for equal names, hence the negation: "Tom" is taken if a row is called
    // "TOM".
    return store.HasName(name) ||
           IsTownsfolk([&](const Row& row) { return !strcasecmp(row.Text("name").c_str(), name.c_str()); });
}

bool IsTownsfolksId(const std::string& id)
{
    // Account ids are text, so the row's number is turned into text and not the other way round.
    // "7" matches row 7, but "07" does not, and an id that is no number needs no special care.
    return IsTownsfolk([&](const Row& row) { return std::to_string(row.GetId()) == id; });
}

Json Script::Run(const Query& query, Store& store, Time now, const Dice& dice) const
{
    // Identify runs while the call is being built, so a caller who is unknown or has the wrong
    // token is refused before time passes or any action starts.
    Call call{query, store, now, dice, Identify(caller, query, store, now)};
    // Time must pass before the action, which counts on an account that is up to date. BuyTool,
    // for one, only looks whether a cooldown is on the list and never compares its end with the
    // clock.
    PassTime(call.player, now, dice);
    // Scripts such as GetGameData and RemoveJailedAccount have no action and go straight on to
    // their blocks.
    if (action)
        action(call);
    // The blocks come after the action so that they show its effects: UpdateWeapons answers with
    // the cash left after the purchase. A block with the same name as a key that the action has
    // set would replace it.
    for (const std::string_view block : blocks)
        call.reply[block] = Block(block, call);
    // Without this test, a stranger who merely asks for GetGameData would be stored as an account.
    // For an existing player the save also keeps what the passing of time has changed, even when
    // there is no action.
    if (call.player.Exists())
        store.Save(call.player);
    return call.reply;
}

const Script& FindScript(std::string_view name)
{
    // The name must match exactly, case included.
    const auto script = std::ranges::find(SCRIPTS, name, &Script::name);
    Require(script != SCRIPTS.end(), Status::Unknown, "There is no such script.");
    // The reference stays good for as long as the program runs, since the table is constant and
    // never grows.
    return *script;
}

} // namespace StandIn
