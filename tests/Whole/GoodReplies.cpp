#include "GoodReplies.h"

#include "hosts/Headless/HeadlessHost.h"
#include "hosts/Headless/TemporaryFolder.h"
#include "standin/Rules/Player.h"
#include "standin/Scripts/Scripts.h"
#include "standin/Social/People.h"
#include "standin/Store/Store.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>
#include <random>

namespace Tests {
namespace {

using Json = nlohmann::json;
using Parameters = std::map<std::string, std::string>;

using StandIn::Social::People;

constexpr std::string_view EXTENSION = ".php";
/// When the stand-in of a test begins.
constexpr StandIn::Time NOW = Hosts::HeadlessHost::START_DATE / 1000;
constexpr StandIn::Amount PLENTY = 99;

/// The character that the player makes.
const Parameters NEW_CHARACTER{{"name", "Tom"}, {"catFK", "1"}};

/// Who signs in to the social network, and whose id is the account's.
std::string Player()
{
    return People::IdOf(People::Player());
}

std::string IdOf(const Json& row)
{
    const Json& id = row.at("id");
    return id.is_string() ? id.get<std::string>() : id.dump();
}

/// Of the first row of that list of the game data.
std::string FirstId(const Json& data, const char* list)
{
    return IdOf(data.at(list).at(0));
}

/// The game sends the ids of the friends who play.
std::string FriendsIds()
{
    std::vector<std::string> ids;
    for (const StandIn::Row* person : People::Friends())
        ids.push_back(People::IdOf(*person));
    return fmt::format("{}", fmt::join(ids, ","));
}

std::string FirstFriend()
{
    return People::IdOf(*People::Friends().front());
}

/// A pet of the catalogue that the player has yet to unlock.
std::string LockedPet(const Json& data)
{
    for (const Json& pet : data.at("Pets"))
        if (pet.at("isUnlocked") == 0)
            return IdOf(pet);
    throw std::runtime_error("Every pet is unlocked.");
}

/// The replies to every script that the game sends, taken once for the whole run of the tests.
class Survey
{
public:
    Survey();

    const Json& ReplyTo(std::string_view script) const;

private:
    /// As the server runs a script, in one transaction, at the time at which the tests' stand-in begins.
    Json Ask(std::string_view script, Parameters parameters);
    /// A player whom no script refuses: at the highest level, rich, rested, with attempts at every fight, each daily
    /// task done, enough check-ins for the first reward, and a gift from each friend.
    void MakeGenerous(const Json& data);
    /// The pack bought in the pay dialog and in the store, as the social network and the store record it.
    void RecordPayments(const std::string& pack);
    /// What the game sends to each script beside the caller's id and token, for the player whose game is that.
    std::map<std::string_view, Parameters> Sent(const Json& data) const;
    std::map<std::string_view, Parameters> SentForTheAccountAndShops(const Json& data) const;
    static std::map<std::string_view, Parameters> SentForTheFightsAndFriends(const Json& data);

    Hosts::TemporaryFolder _folder;
    StandIn::Store _store{_folder.Path()};
    std::mt19937_64 _random;
    std::function<std::uint64_t()> _source = [this] { return _random(); };
    std::string _token;
    /// Saved again before each script, so that no script sees what another has done.
    StandIn::Account _generous;
    std::map<std::string, Json, std::less<>> _replies;
    std::map<std::string, std::string, std::less<>> _refusals;
};

Survey::Survey()
{
    _token = Ask("InsertAccount", NEW_CHARACTER)["Account"][0]["token"];
    const Json data = Ask("GetGameData", {{"friendsIds", FriendsIds()}});
    MakeGenerous(data);
    RecordPayments(FirstId(data, "ShopItems"));
    for (const auto& [script, parameters] : Sent(data)) {
        _store.Save(_generous);
        try {
            _replies[std::string(script)] = Ask(script, parameters);
        } catch (const std::exception& error) {
            _refusals[std::string(script)] = error.what();
        }
    }
}

const Json& Survey::ReplyTo(std::string_view script) const
{
    const std::string_view name = script.substr(0, script.rfind(EXTENSION));
    if (!script.ends_with(EXTENSION) || !(_replies.contains(name) || _refusals.contains(name)))
        throw std::runtime_error(fmt::format("The stand-in was not asked for {}.", script));
    if (const auto refusal = _refusals.find(name); refusal != _refusals.end())
        throw std::runtime_error(fmt::format("The stand-in refuses {}: {}", script, refusal->second));
    return _replies.find(name)->second;
}

Json Survey::Ask(std::string_view script, Parameters parameters)
{
    parameters.insert({{"id", Player()}, {"token", _token}});
    StandIn::Query query;
    for (auto& [key, value] : parameters)
        query.Add(key, value);
    Json reply;
    const StandIn::Dice dice(_source);
    _store.Transact([&] { reply = StandIn::FindScript(script).Run(query, _store, NOW, dice); });
    return reply;
}

void Survey::MakeGenerous(const Json& data)
{
    StandIn::Player player{_store.Load(Player()).value()};
    player.level = data.at("Levels").back().at("level");
    player.goldfish = 100'000;
    player.cash = 10'000'000;
    player.purrweed = 1000;
    player.stamina = player.MaxStamina();
    for (const Json& raid : data.at("Raids"))
        player.raidAttempts[std::stoll(IdOf(raid))] = PLENTY;
    for (const Json& gauntlet : data.at("Gauntlets"))
        player.gauntletAttempts[std::stoll(IdOf(gauntlet))] = PLENTY;
    for (const Json& task : data.at("DailyRewards"))
        player.today.deeds[task.at("type").get<std::string>()] = task.at("completeAmt").get<StandIn::Amount>();
    for (int day = 1; day <= data.at("CheckInRewards").at(0).at("days"); ++day)
        player.month.checkIns.insert(day);
    for (const StandIn::Row* sender : People::Friends())
        player.mail[sender->GetId()] = NOW + StandIn::DAY;
    _generous = player;
}

void Survey::RecordPayments(const std::string& pack)
{
    _store.GetWebSales().Add({.paymentId = "payment", .user = Player(), .pack = pack});
    _store.GetStorePurchases().Add({.purchaseToken = "purchase", .orderId = "order", .user = Player(), .itemId = pack});
}

std::map<std::string_view, Parameters> Survey::Sent(const Json& data) const
{
    std::map<std::string_view, Parameters> sent = SentForTheAccountAndShops(data);
    sent.merge(SentForTheFightsAndFriends(data));
    return sent;
}

std::map<std::string_view, Parameters> Survey::SentForTheAccountAndShops(const Json& data) const
{
    const std::string pet = std::to_string(_generous.pet);
    const std::string tool = FirstId(data, "FarmTools");
    const std::string pack = FirstId(data, "ShopItems");
    return {
        {"GetGameData", {{"friendsIds", FriendsIds()}}},
        {"AccountInfo", {}},
        {"InsertAccount", NEW_CHARACTER},
        {"AccountRename", {{"name", "Rex"}}},
        {"TutorialComplete", {}},
        {"AllocateStats", {{"hp", "1"}, {"sta", "0"}, {"attack", "0"}, {"defense", "0"}}},
        {"ResetStats", {}},
        {"UpdatePurrweedAndPayTime", {}},
        {"FinishPurrweedHarvest", {}},
        {"UpdateFarmTools", {{"farmToolId", tool}}},
        {"UpdateAllFarmTools", {}},
        {"UpdateFarmToolsCooldowns", {{"farmToolId", tool}}},
        {"UpdateCooldownWithGoldfish", {{"farmTool_Id", tool}}},
        {"SellPurrweed", {{"sellPurrweedId", FirstId(data, "SellPurrweedItems")}, {"quantity", "1"}}},
        {"UpdateWeapons", {{"weaponId", FirstId(data, "Weapons")}, {"quantity", "1"}}},
        {"BuyPotion", {{"potionId", FirstId(data, "PotionItems")}}},
        {"UpdateAccountPerks", {{"empireId", FirstId(data, "EmpireItems")}, {"quantity", "1"}}},
        {"UnlockPet", {{"petId", LockedPet(data)}}},
        {"UpdateAccountPets", {{"petId", pet}, {"quantity", "1"}}},
        {"EquipPet", {{"petId", pet}}},
        {"InsertFacebookTransaction",
         {{"accountId", Player()}, {"paymentId", "payment"}, {"status", "completed"}, {"itemId", pack}}},
        {"InsertPlayStoreTransaction",
         {{"accountId", Player()},
          {"accountToken", _token},
          {"orderId", "order"},
          {"purchaseState", "0"},
          {"purchaseToken", "purchase"},
          {"itemId", pack}}},
    };
}

std::map<std::string_view, Parameters> Survey::SentForTheFightsAndFriends(const Json& data)
{
    const std::string rival = FirstId(data, "Opponents");
    const std::string raid = FirstId(data, "Raids");
    const std::string gauntlet = FirstId(data, "Gauntlets");
    const std::string cop = FirstId(data, "Cops");
    return {
        {"SelectBattleData", {{"opponentId", rival}}},
        {"BattleComplete", {{"opponentId", rival}, {"winLose", "false"}}},
        {"SelectRaidWaves", {{"raidId", raid}}},
        {"RaidComplete", {{"raidId", raid}, {"highestWave", "1"}}},
        {"AddRaidAttempts", {{"raidId", raid}, {"quantity", "1"}}},
        {"SelectGauntletBattleData", {{"gauntletId", gauntlet}}},
        {"GauntletComplete", {{"gauntletId", gauntlet}, {"bosswicksLeft", "0"}}},
        {"AddGauntletAttempts", {{"gauntletId", gauntlet}, {"quantity", "1"}}},
        {"SelectCopBattleData", {{"copId", cop}}},
        {"BattleCopComplete", {{"copId", cop}, {"quantity", "1"}, {"winLose", "true"}}},
        {"FleeFromCops", {{"copId", cop}}},
        {"RemoveJailedAccount", {}},
        {"RemoveJailedAccountWithGoldfish", {}},
        {"ClaimDailyReward", {{"rewardId", FirstId(data, "DailyRewards")}}},
        {"ClaimAllDailyRewards", {}},
        {"CheckIn", {}},
        {"ClaimCheckInReward", {{"rewardId", FirstId(data, "CheckInRewards")}}},
        {"ClaimRankReward", {}},
        {"LotteryEntry", {{"quantity", "1"}}},
        {"UpdateSquadMembers",
         {{"memberId", FirstFriend()},
          {"unlockId", FirstId(data, "SquadMembersUnlockInfo")},
          {"friendsIds", FriendsIds()}}},
        {"InvitedFriends", {{"friendCount", "1"}}},
        {"InsertMail",
         {{"receiver_ids", FirstFriend()}, {"item_id", FirstId(data, "MailItems")}, {"friendsIds", FriendsIds()}}},
        {"ClaimMail", {{"senderId", FirstFriend()}}},
        {"ClaimAllMail", {}},
    };
}

} // namespace

const nlohmann::json& GoodReplyTo(std::string_view script)
{
    static const Survey SURVEY;
    return SURVEY.ReplyTo(script);
}

} // namespace Tests
