#include "tests/Support/StandInTest.h"

#include <fmt/format.h>

#include <sstream>

namespace Tests {
namespace {

using StandIn::DAY;
using StandIn::HOUR;

std::set<std::string> Words(const std::string& text)
{
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

const std::string STATS =
    "goldFish purrweed cash paymentTime level experiencePoints health maxHealth stamina maxStamina "
    "attack defense unallocatedStats rank rank_rewards_time ";
const std::string PET = "petId petNameId petAttack petDefense petHeal petHealCooldown petLevel ";
const std::string PERSON = "id name level attack defense cat_idFK ";
const std::string GAINS = "expGain stolenPurrweed stolenCash ";

/// The fields that the game reads from each list's rows. Where a script has rows of its own, its name comes first.
const std::map<std::string, std::string> FIELDS{
    {"Abilities", "id name_id lvlUnlocked attack cooldown_secs"},
    {"Account", STATS + "id name last_login token cat_idFK pet_idFK tutorial_complete"},
    {"AccountStats", STATS},
    {"BattleCopComplete.BattleResults", GAINS + "victory"},
    {"BattleResults", GAINS},
    {"Cats", "id"},
    {"CheckInRewards", "id days goldfish claimed"},
    {"CheckIns", "day"},
    {"CopBattleData", PET + "id name_id numberOfCops level health attack defense"},
    {"Cops",
     "id name_id risk_id pet_id numberOfCops level health attack defense lostPercent jailTimeHours staminaCost"},
    {"DailyRewards", "id name_id type cashAmt purrweedAmt goldFishAmt completeAmt accountAmount"},
    {"EmpireItems", "id name_id type_name_id upgrade_cost level_unlocked currentLevel max_Level production_increase "
                    "total_production"},
    {"FarmTools", "id name_id production_amount cost lvlUnlocked cooldown_cost owned coolDown"},
    {"Friends", PERSON + "health maxHealth"},
    {"Gauntlets", "id number_of_bosswicks lvlUnlocked stamina_cost attempts_cost attempts"},
    {"Jail", "isInJail serverTime leaveTime leaveCost"},
    {"Levels", "level experience healthGain attackGain defenseGain"},
    {"LotteryInfo", "jackpotAmt entryFee drawDate pastWinner totalEntries"},
    {"Mail", "sender_id senderName senderCatId item_id itemNameID type amount expireDate"},
    {"MailItems", "id itemNameID type amount lvlUnlocked"},
    {"MailableFriends", "id name cat_idFK"},
    {"News", "opponent_name purrweed_lost cash_lost"},
    {"OpponentBattleData", PERSON + PET + "health maxHealth rank pet_idFK"},
    {"Opponents", PERSON + "rank"},
    {"Pets",
     "id name_id attack defense heal healCooldown level maxLevel upgradeCost unlockCost lvlUnlocked isUnlocked"},
    {"PotionItems", "id name_id amount goldFishCost"},
    {"PurrweedData", "expGain purrweedSold cashGain"},
    {"RaidResults", GAINS},
    {"RaidWaves", "wave enemy_type numberOfEnemies attack defense health purrweed"},
    {"Raids", "id name_id enemy_type lvl_unlocked number_of_waves highest_wave attempts_cost attempts totalPurrweed"},
    {"RankRewards", "id name_id min_rank max_rank purrweedAmt goldFishAmt"},
    {"SelectGauntletBattleData.Opponents", PERSON + PET + "health rank"},
    {"SellPurrweedItems", "id name_id risk_id risk_type risk_percent minExp maxExp minCash maxCash lvlUnlocked"},
    {"ServerTime", "Date days today"},
    {"ShopItems", "id amount price sale mostPopular"},
    {"SquadMembers", PERSON + "health maxHealth unlockInfo_id"},
    {"SquadMembersUnlockInfo", "id cost unlockLevel"},
    {"User", PERSON + PET + "health rank"},
    {"UserBattleData", PERSON + PET + "health maxHealth rank pet_idFK"},
    {"Weapons", "id name attack defense cost lvlUnlocked owned maxOwned"},
};

/// Takes a new player through every script, with the parameters that the game sends.
class TourTest : public StandInTest
{
protected:
    /// Tries the request with each parameter spoilt, which must change nothing, and then as it is.
    /// The reply must hold just these lists, whose rows must hold just the fields that the game reads.
    Json Visit(const std::string& script, const Parameters& parameters, const std::string& lists)
    {
        SCOPED_TRACE(script);
        ExpectSpoiltToBeRefused(script, parameters);

        const Platform::HttpReply reply = Send(script, parameters);
        EXPECT_EQ(reply.status, 200) << reply.body;
        Json json = Json::parse(reply.body);
        EXPECT_EQ(KeysOf(json), Words(lists));
        for (const auto& [list, rows] : json.items()) {
            const std::string own = fmt::format("{}.{}", script, list);
            for (const Json& row : rows)
                EXPECT_EQ(KeysOf(row), Words(FIELDS.at(FIELDS.contains(own) ? own : list))) << list;
        }
        return json;
    }

    static Parameters ById(Parameters parameters = {})
    {
        parameters["id"] = PLAYER;
        return parameters;
    }

    /// By how much a statistic has changed since this was last asked of it.
    std::int64_t Change(const std::string& key) { return Stat(key) - std::exchange(_stats[key], Stat(key)); }

    void Arrive();
    void FollowTheTutorial();
    void Spend();
    void MeetTheCops();
    void ComeBackTomorrow();

private:
    static std::set<std::string> KeysOf(const Json& object)
    {
        std::set<std::string> keys;
        for (const auto& item : object.items())
            keys.insert(item.key());
        return keys;
    }

    void ExpectSpoiltToBeRefused(const std::string& script, const Parameters& parameters)
    {
        const std::set<std::string> anyText = Words("friendsIds paymentId orderId");
        const bool isForStrangers = Words("GetGameData AccountInfo InsertAccount").contains(script);
        const Json before = Everything();
        for (const auto& parameter : parameters) {
            const std::string& key = parameter.first;
            std::vector<Parameters> spoilt{parameters};
            spoilt.back().erase(key);
            if (!anyText.contains(key) && !(key == "id" && isForStrangers)) {
                for (const char* value : {"", "-1", "1.5", "99999999999999999999", "1' OR '1'='1", "\xFF"})
                    spoilt.emplace_back(parameters)[key] = value;
            }
            for (const Parameters& request : spoilt) {
                const Platform::HttpReply reply = Send(script, request);
                EXPECT_EQ(reply.status / 100, 4) << testing::PrintToString(request);
                EXPECT_TRUE(Json::parse(reply.body)["error"].is_string());
            }
        }
        EXPECT_EQ(Json::diff(before, Everything()), Json::array());
    }

    std::map<std::string, std::int64_t> _stats;
};

void TourTest::Arrive()
{
    const Json offered =
        Visit("GetGameData", ById({{"friendsIds", FRIENDS}}),
              "Cats ShopItems SellPurrweedItems PotionItems Levels EmpireItems FarmTools Weapons Cops "
              "SquadMembersUnlockInfo SquadMembers Friends Abilities News Opponents RankRewards CheckIns "
              "CheckInRewards DailyRewards Raids Pets Gauntlets Mail MailableFriends MailItems LotteryInfo ServerTime");
    EXPECT_EQ(offered["ServerTime"][0], Json({{"Date", "2026-03-10 13:00:00"}, {"days", 31}, {"today", 10}}));
    EXPECT_EQ(offered["Friends"].size(), 3);
    EXPECT_EQ(Visit("AccountInfo", ById(), "Account Jail")["Account"], Json::array());
    EXPECT_EQ(Send("CheckDuplicateName", {{"name", "Zoë the Bold"}}).body, "0");

    const Json account = Visit("InsertAccount", ById({{"name", "Zoë the Bold"}, {"catFK", "3"}}),
                               "Account Jail Opponents")["Account"][0];
    _token = account["token"];
    EXPECT_EQ(account["name"], "Zoë the Bold");
    EXPECT_EQ(account["tutorial_complete"], 0);
    EXPECT_EQ(Send("CheckDuplicateName", {{"name", "ZOë THE bold"}}).body, "1");
    EXPECT_EQ(Json::diff(offered, GameData()), Json::array()) << "the game does not load its data again";
}

/// Each step must be within a new player's means.
void TourTest::FollowTheTutorial()
{
    Visit("SelectRaidWaves", ById({{"raidId", "1"}}), "UserBattleData RaidWaves");
    Json reply = Visit("RaidComplete", Signed({{"raidId", "1"}, {"highestWave", "2"}}),
                       "RaidResults AccountStats News DailyRewards Raids");
    EXPECT_EQ(reply["Raids"][0]["highest_wave"], 2);
    EXPECT_EQ(reply["Raids"][0]["attempts"], 2);

    Change("cash");
    Change("purrweed");
    reply = Visit("SellPurrweed", Signed({{"sellPurrweedId", "1"}, {"quantity", "10"}}),
                  "PurrweedData AccountStats DailyRewards");
    EXPECT_EQ(Change("purrweed"), -10);
    EXPECT_EQ(Change("cash"), reply["PurrweedData"][0]["cashGain"]);

    const Json data = GameData();
    reply = Visit("UpdateFarmTools", Signed({{"farmToolId", "1"}}), "FarmTools AccountStats DailyRewards");
    EXPECT_EQ(-Change("cash"), data["FarmTools"][0]["cost"]);
    EXPECT_EQ(reply["FarmTools"][0]["owned"], 2);

    Change("attack");
    Visit("UpdateWeapons", Signed({{"weaponId", "1"}, {"quantity", "2"}}), "Weapons AccountStats DailyRewards");
    EXPECT_EQ(-Change("cash"), 2 * int(data["Weapons"][0]["cost"]));
    EXPECT_EQ(Change("attack"), 2 * int(data["Weapons"][0]["attack"]));

    const Json rival = data["Opponents"][0];
    reply = Visit("SelectBattleData", ById({{"opponentId", rival["id"]}}), "UserBattleData OpponentBattleData");
    EXPECT_EQ(reply["UserBattleData"][0]["id"], PLAYER);
    EXPECT_EQ(reply["OpponentBattleData"][0]["id"], rival["id"]);
    Visit("BattleComplete", Signed({{"opponentId", rival["id"]}, {"winLose", "true"}}),
          "BattleResults AccountStats News DailyRewards Opponents Gauntlets");
    EXPECT_EQ(Stat("rank"), rival["rank"]);

    Change("goldFish");
    reply = Visit("UpdateAccountPerks", Signed({{"empireId", "1"}, {"quantity", "2"}}),
                  "EmpireItems AccountStats DailyRewards");
    EXPECT_EQ(reply["EmpireItems"][0]["total_production"], "10");
    EXPECT_EQ(-Change("goldFish"), 2 * int(data["EmpireItems"][0]["upgrade_cost"]));

    Change("cash");
    reply = Visit("UpdateAccountPets", Signed({{"petId", "1"}, {"quantity", "1"}}), "Pets AccountStats DailyRewards");
    EXPECT_GT(reply["Pets"][0]["heal"], data["Pets"][0]["heal"]);
    EXPECT_EQ(-Change("cash"), data["Pets"][0]["upgradeCost"]);

    Visit("SelectGauntletBattleData", ById({{"gauntletId", "1"}}), "User Opponents");
    const std::int64_t level = Stat("level");
    reply = Visit("GauntletComplete", Signed({{"gauntletId", "1"}, {"bosswicksLeft", "1"}}),
                  "BattleResults AccountStats News DailyRewards Opponents Gauntlets");
    EXPECT_EQ(reply["BattleResults"][0]["stolenPurrweed"], level * 2 * 2 / 2);
    EXPECT_EQ(reply["Gauntlets"][0]["attempts"], 2);

    const Json task = reply["DailyRewards"].back();
    reply = Visit("ClaimDailyReward", Signed({{"rewardId", task["id"].dump()}}), "DailyRewards AccountStats");
    EXPECT_EQ(Change("goldFish"), task["goldFishAmt"]);
    EXPECT_NE(reply["DailyRewards"].back()["id"], task["id"]);

    reply = Visit("UpdateSquadMembers", Signed({{"memberId", "1002"}, {"unlockId", "1"}, {"friendsIds", FRIENDS}}),
                  "SquadMembers Friends AccountStats");
    EXPECT_EQ(-Change("goldFish"), data["SquadMembersUnlockInfo"][0]["cost"]);
    EXPECT_EQ(reply["Friends"].size(), 2);
    EXPECT_EQ(Visit("TutorialComplete", ById(), "Account Jail")["Account"][0]["tutorial_complete"], 1);
}

void TourTest::Spend()
{
    // Only what the server reads: the rest of the game's record may be spoilt at no cost.
    const auto checked = [](Parameters payment, const std::string& keys) {
        std::erase_if(payment, [&](const auto& parameter) { return !Words(keys).contains(parameter.first); });
        return payment;
    };
    SignInSocially();
    Visit("InsertFacebookTransaction", checked(PayOnTheWeb("3"), "accountId paymentId status itemId"),
          "AccountStats DailyRewards");
    Visit("InsertPlayStoreTransaction",
          checked(PayInTheStore("4"), "accountId accountToken orderId purchaseState purchaseToken itemId"),
          "AccountStats DailyRewards");
    const Json data = GameData();
    EXPECT_EQ(Change("goldFish"), int(data["ShopItems"][2]["amount"]) + int(data["ShopItems"][3]["amount"]));

    EXPECT_EQ(Visit("AccountRename", Signed({{"name", "Zed"}}), "Account Jail")["Account"][0]["name"], "Zed");
    EXPECT_EQ(Change("goldFish"), -750);

    Change("maxHealth");
    Change("unallocatedStats");
    Visit("AllocateStats", Signed({{"hp", "2"}, {"sta", "1"}, {"attack", "0"}, {"defense", "0"}}), "AccountStats");
    EXPECT_EQ(Change("maxHealth"), 20);
    EXPECT_EQ(Change("unallocatedStats"), -3);
    Visit("ResetStats", Signed(), "AccountStats");
    EXPECT_EQ(Change("maxHealth"), -20);
    EXPECT_EQ(Change("unallocatedStats"), 3);
    EXPECT_EQ(Change("goldFish"), -500);

    Json reply =
        Visit("UpdateCooldownWithGoldfish", Signed({{"farmTool_Id", "1"}}), "FarmTools AccountStats DailyRewards");
    EXPECT_EQ(reply["FarmTools"][0]["coolDown"], nullptr);
    EXPECT_EQ(-Change("goldFish"), data["FarmTools"][0]["cooldown_cost"]);
    Change("purrweed");
    Visit("FinishPurrweedHarvest", Signed(), "AccountStats");
    EXPECT_EQ(Change("purrweed"), 2 * int(data["FarmTools"][0]["production_amount"]));
    EXPECT_EQ(Change("goldFish"), -500);

    reply = Visit("AddRaidAttempts", Signed({{"raidId", "1"}, {"quantity", "3"}}), "Raids AccountStats DailyRewards");
    EXPECT_EQ(reply["Raids"][0]["attempts"], 5);
    EXPECT_EQ(-Change("goldFish"), 3 * int(data["Raids"][0]["attempts_cost"]));
    reply = Visit("AddGauntletAttempts", Signed({{"gauntletId", "1"}, {"quantity", "1"}}),
                  "Gauntlets AccountStats DailyRewards");
    EXPECT_EQ(reply["Gauntlets"][0]["attempts"], 3);

    while (Stat("level") < data["Pets"][1]["lvlUnlocked"])
        Ask("BattleComplete", {{"opponentId", GameData()["Opponents"][0]["id"]}, {"winLose", "true"}});
    Change("goldFish");
    EXPECT_EQ(Visit("UnlockPet", Signed({{"petId", "2"}}), "Pets AccountStats")["Pets"][1]["isUnlocked"], 1);
    EXPECT_EQ(-Change("goldFish"), data["Pets"][1]["unlockCost"]);
    EXPECT_EQ(Visit("EquipPet", Signed({{"petId", "2"}}), "Account Jail")["Account"][0]["pet_idFK"], 2);

    reply = Visit("UpdateAllFarmTools", Signed(), "FarmTools AccountStats DailyRewards");
    EXPECT_EQ(reply["FarmTools"][2]["owned"], 1);
    Visit("UpdateFarmToolsCooldowns", Signed({{"farmToolId", "1"}}), "FarmTools");
    reply = Visit("LotteryEntry", Signed({{"quantity", "5"}}), "LotteryInfo AccountStats DailyRewards");
    EXPECT_EQ(reply["LotteryInfo"][0]["totalEntries"], int(data["LotteryInfo"][0]["totalEntries"]) + 5);
}

void TourTest::MeetTheCops()
{
    Json reply = Visit("SelectCopBattleData", ById({{"copId", "1"}}), "UserBattleData CopBattleData");
    EXPECT_EQ(reply["UserBattleData"].at(1)["id"], "1002");
    EXPECT_EQ(reply["UserBattleData"][0]["pet_idFK"], 2);
    reply = Ask("BattleCopComplete", {{"copId", "1"}, {"quantity", "5"}, {"winLose", "true"}});
    EXPECT_EQ(reply["BattleResults"][0]["victory"], 1);

    Change("purrweed");
    Change("stamina");
    reply = Visit("BattleCopComplete", Signed({{"copId", "1"}, {"quantity", "5"}, {"winLose", "false"}}),
                  "BattleResults AccountStats DailyRewards Jail");
    EXPECT_EQ(reply["BattleResults"][0]["victory"], 0);
    EXPECT_EQ(Change("purrweed"), -5);
    EXPECT_EQ(Change("stamina"), -10);
    EXPECT_EQ(Visit("RemoveJailedAccount", Signed(), "AccountStats Jail")["Jail"][0]["isInJail"], 1);
    Change("goldFish");
    EXPECT_EQ(Visit("RemoveJailedAccountWithGoldfish", Signed(), "AccountStats Jail")["Jail"][0]["isInJail"], 0);
    EXPECT_EQ(-Change("goldFish"), reply["Jail"][0]["leaveCost"]);

    Change("cash");
    Visit("FleeFromCops", Signed({{"copId", "1"}}), "AccountStats");
    EXPECT_LT(Change("cash"), 0);
    EXPECT_LT(Change("purrweed"), 0);

    reply = Ask("BattleComplete", {{"opponentId", "2120"}, {"winLose", "false"}});
    EXPECT_EQ(reply["News"].at(0)["cash_lost"], -Change("cash"));
    while (Stat("stamina") > 20)
        Ask("BattleComplete", {{"opponentId", "2120"}, {"winLose", "false"}});
    Change("stamina");
    Visit("BuyPotion", Signed({{"potionId", "1"}}), "AccountStats");
    EXPECT_EQ(Change("stamina"), 10);

    const Json mail = GameData()["Mail"];
    reply = Visit("ClaimMail", Signed({{"senderId", mail[0]["sender_id"]}}), "Mail AccountStats");
    EXPECT_EQ(reply["Mail"].size(), mail.size() - 1);
    EXPECT_GT(Change("stamina"), 0);
    Visit("ClaimAllMail", Signed(), "Mail AccountStats");
    EXPECT_EQ(Stat("stamina"), Stat("maxStamina"));
}

void TourTest::ComeBackTomorrow()
{
    Visit("InvitedFriends", Signed({{"friendCount", "3"}}), "DailyRewards");
    for (const Json& task :
         Visit("ClaimAllDailyRewards", Signed(), "DailyRewards AccountStats").value("DailyRewards", Json()))
        EXPECT_LT(task["accountAmount"], task["completeAmt"]);
    Json reply = Visit("InsertMail", Signed({{"receiver_ids", "1003,1001"}, {"item_id", "1"}, {"friendsIds", FRIENDS}}),
                       "MailableFriends");
    EXPECT_EQ(reply["MailableFriends"].size(), 1);
    Visit("CheckIn", Signed(), "CheckIns");

    Wait(DAY + HOUR);
    EXPECT_EQ(Ask("CheckIn")["CheckIns"], Json::parse(R"([{"day": 10}, {"day": 11}])"));
    Change("goldFish");
    reply = Visit("ClaimCheckInReward", Signed({{"rewardId", "1"}}), "CheckInRewards AccountStats");
    EXPECT_EQ(reply["CheckInRewards"][0]["claimed"], 1);
    EXPECT_EQ(Change("goldFish"), reply["CheckInRewards"][0]["goldfish"]);
    Visit("ClaimRankReward", Signed(), "AccountStats");
    EXPECT_GT(Change("goldFish"), 0);
    Change("purrweed");
    Visit("UpdatePurrweedAndPayTime", Signed(), "AccountStats");
    EXPECT_GT(Change("purrweed"), 0);

    Visit("JailAccount", Signed({{"copId", "2"}}), "");
    EXPECT_EQ(Ask("AccountInfo")["Jail"][0]["isInJail"], 1);
}

TEST_F(TourTest, ANewAccountGoesThroughEveryScriptAndOutlivesTheServer)
{
    Arrive();
    FollowTheTutorial();
    Spend();
    MeetTheCops();
    ComeBackTomorrow();

    const Json before = Everything();
    Restart();
    EXPECT_EQ(Json::diff(before, Everything()), Json::array());
}

} // namespace
} // namespace Tests
