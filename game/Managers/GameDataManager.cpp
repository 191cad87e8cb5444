/*
 * Loads the game's data with one request and spreads the reply over the managers. GetGameData
 * stores the two callbacks, empties the catalogues if a load was started before, and sends the
 * player's id with those of the friends. GameData_Complete walks LISTS, handing each row to its
 * manager, then applies the lottery and the server time, and calls success last. A failure before
 * the request, in it or while the reply is read ends in Fail, which calls the failure callback.
 * One pair of callbacks is held, so a new call replaces that of a call still running.
 */
#include "game/Managers/GameDataManager.h"

#include "game/Managers/AbilitiesManager.h"
#include "game/Managers/CatsManager.h"
#include "game/Managers/CheckInManager.h"
#include "game/Managers/CopsManager.h"
#include "game/Managers/DailyRewardsManager.h"
#include "game/Managers/EmpireManager.h"
#include "game/Managers/FarmManager.h"
#include "game/Managers/FriendsIds.h"
#include "game/Managers/GauntletManager.h"
#include "game/Managers/LevelManager.h"
#include "game/Managers/LotteryManager.h"
#include "game/Managers/MailManager.h"
#include "game/Managers/NewsManager.h"
#include "game/Managers/OpponentsManager.h"
#include "game/Managers/PetsManager.h"
#include "game/Managers/PotionsManager.h"
#include "game/Managers/RaidsManager.h"
#include "game/Managers/RankRewardsManager.h"
#include "game/Managers/SellPurrweedManager.h"
#include "game/Managers/ServerTimeManager.h"
#include "game/Managers/ShopManager.h"
#include "game/Managers/SquadMembersManager.h"
#include "game/Managers/WeaponsManager.h"
#include "game/Objects/Reply.h"

namespace BosswickCom {
namespace {

using AddRow = void (*)(const Value& row);

/// The lists of the reply in the order in which they are applied: opponents take their pictures from the cats.
const std::pair<std::string_view, AddRow> LISTS[] = {
    {"Cats", [](const Value& row) { CatsManager::Instance().AddCat(row); }},
    {"ShopItems", [](const Value& row) { ShopManager::Instance().AddShopItem(row); }},
    {"SellPurrweedItems", [](const Value& row) { SellPurrweedManager::Instance().AddSellPurrweedItem(row); }},
    {"PotionItems", [](const Value& row) { PotionsManager::Instance().AddPotionItem(row); }},
    {"Levels", [](const Value& row) { LevelManager::Instance().AddLevel(row); }},
    {"EmpireItems", [](const Value& row) { EmpireManager::Instance().AddEmpireItem(row); }},
    {"FarmTools", [](const Value& row) { FarmManager::Instance().AddFarmTool(row); }},
    {"Weapons", [](const Value& row) { WeaponsManager::Instance().AddWeapon(row); }},
    {"Cops", [](const Value& row) { CopsManager::Instance().AddCop(row); }},
    {"SquadMembersUnlockInfo",
     [](const Value& row) { SquadMembersManager::Instance().AddSquadMembersUnlockInfo(row); }},
    {"SquadMembers", [](const Value& row) { SquadMembersManager::Instance().AddSquadMember(row); }},
    {"Friends", [](const Value& row) { SquadMembersManager::Instance().AddSelectableSquadMember(row); }},
    {"Abilities", [](const Value& row) { AbilitiesManager::Instance().AddAbility(row); }},
    {"News", [](const Value& row) { NewsManager::Instance().AddNews(row); }},
    {"Opponents", [](const Value& row) { OpponentsManager::Instance().AddOpponent(row); }},
    {"RankRewards", [](const Value& row) { RankRewardsManager::Instance().AddReward(row); }},
    {"CheckIns", [](const Value& row) { CheckInManager::Instance().AddCheckIn(row); }},
    {"CheckInRewards", [](const Value& row) { CheckInManager::Instance().AddCheckInRewards(row); }},
    {"DailyRewards", [](const Value& row) { DailyRewardsManager::Instance().AddDailyRewards(row); }},
    {"Raids", [](const Value& row) { RaidsManager::Instance().AddRaid(row); }},
    {"Pets", [](const Value& row) { PetsManager::Instance().AddPet(row); }},
    {"Gauntlets", [](const Value& row) { GauntletManager::Instance().AddGauntlet(row); }},
    {"Mail", [](const Value& row) { MailManager::Instance().AddMail(row); }},
    {"MailableFriends", [](const Value& row) { MailManager::Instance().AddMailableFriend(row); }},
    {"MailItems", [](const Value& row) { MailManager::Instance().AddMailItems(row); }},
};

/// Starts every catalogue afresh, so that a load that failed half-way leaves nothing behind for the next.
void EmptyCatalogues()
{
    CatsManager::Renew();
    ShopManager::Renew();
    SellPurrweedManager::Renew();
    PotionsManager::Renew();
    LevelManager::Renew();
    EmpireManager::Renew();
    FarmManager::Renew();
    WeaponsManager::Renew();
    CopsManager::Renew();
    SquadMembersManager::Renew();
    AbilitiesManager::Renew();
    NewsManager::Renew();
    OpponentsManager::Renew();
    RankRewardsManager::Renew();
    CheckInManager::Renew();
    DailyRewardsManager::Renew();
    RaidsManager::Renew();
    PetsManager::Renew();
    GauntletManager::Renew();
    MailManager::Renew();
    // Has no row in LISTS, but is filled from the same reply through AddLotteryInfo, so it starts
    // afresh as well.
    LotteryManager::Renew();
}

} // namespace

void GameDataManager::GetGameData(const std::string& id, Callback<> success, Callback<> failure)
{
    // Stored before anything that can fail, since Fail calls back through these members.
    _success = std::move(success);
    _failure = std::move(failure);
    // The exchange returns the old flag and sets it in one step, so a later call empties the
    // catalogues whether the load before it succeeded or not. Managers such as CatsManager append
    // their rows, which a second load would otherwise double.
    if (std::exchange(_hasLoaded, true))
        EmptyCatalogues();
    std::string friendsIds;
    if (!Guarded("GetGameData: ", [&] { friendsIds = FriendsIds(); }))
        return Fail();
    Server().UrlRequestJSON(LinkNames::GAMEDATA, {{"id", id}, {"friendsIds", friendsIds}},
                            {this, &GameDataManager::GameData_Complete}, {this, &GameDataManager::GameData_Failed});
}

void GameDataManager::GameData_Complete(const Value& reply)
{
    // A missing reply fails here, before any list is touched and without a report of its own.
    if (reply.IsNone() || reply == Value(""))
        return Fail();
    // Moved to a local, so that the callback outlives any change to the member while it runs.
    const Callback<> success = std::exchange(_success, nullptr);
    const bool isDone = Guarded("GameData_Complete: ", [&] {
        // The order of the table decides, not the order of the keys in the reply.
        for (const auto& [key, add] : LISTS)
            for (const Value& row : Reply::Rows(reply, key))
                add(row);
        LotteryManager::Instance().AddLotteryInfo(reply["LotteryInfo"]);
        ServerTimeManager::Instance().SetServerTime(reply["ServerTime"]);
        // Called inside the guard, so an error raised by the callback counts as a failed load too:
        // the failure callback then runs although the managers are already filled.
        success();
    });
    if (isDone)
        _failure = nullptr;
    else
        Fail();
}

void GameDataManager::GameData_Failed(const std::string& error)
{
    ReportError("GameDataManager.GameData_Failed: ", error);
    Fail();
}

void GameDataManager::Fail()
{
    _success = nullptr;
    // The member is emptied before the call, so that a failure callback that starts a new load at
    // once does not have its fresh callbacks wiped on return.
    std::exchange(_failure, nullptr)();
}

} // namespace BosswickCom
