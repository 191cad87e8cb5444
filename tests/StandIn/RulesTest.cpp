/*
 * Plays the game's scripts against the server and checks what the rules do to an account. The
 * fixture signs up a player, Edit then puts the stored account into the state that a test needs,
 * and Wait moves the clock, which starts at 13:00 on 10 March 2026. Ask and GameData return the
 * JSON that the game would see. Where nothing may change, a test takes Everything before and after
 * and expects no difference. Times are compared to the second, so the order of the waits and
 * requests within a test matters.
 */
#include "tests/Support/StandInTest.h"

namespace Tests {
namespace {

using StandIn::Account;
using StandIn::DAY;
using StandIn::HOUR;
using StandIn::MINUTE;

class RulesTest : public StandInTest
{
protected:
    RulesTest() { SignUp(); }

    // The game itself reports how a fight ended, so a test can choose the outcome. The flag
    // travels as text, not as a JSON boolean.
    Json Fight(const Json& opponent, bool wins)
    {
        return Ask("BattleComplete", {{"opponentId", opponent["id"]}, {"winLose", wins ? "true" : "false"}});
    }
};

TEST_F(RulesTest, WhatTheRulesForbidIsRefusedAndChangesNothing)
{
    struct Case
    {
        std::string script;
        Parameters parameters;
        int status;
        // A plain function pointer, so only lambdas that capture nothing fit here. The default
        // leaves the new account as it is.
        void (*arrange)(Account&) = [](Account&) {};
    };
    // The high level keeps a level limit from refusing first, so that the lack of means is what
    // shows. UnlockPet for pet 2 gives 402 with this, but 403 with the rich account, whose level
    // stays low.
    const auto broke = [](Account& a) { a.cash = a.goldfish = a.purrweed = a.stamina = 0, a.level = 50; };
    const auto rich = [](Account& a) { a.cash = a.goldfish = 999'999'999; };
    const auto spent = [](Account& a) { a.raidAttempts[1] = a.gauntletAttempts[1] = 0; };
    // Bail is one goldfish more than the account holds, so RemoveJailedAccountWithGoldfish has to
    // fail for its price.
    const auto jailed = [](Account& a) { a.jailedUntil = a.lastLogin + HOUR, a.bail = a.goldfish + 1; };
    const Parameters squad{{"memberId", "1001"}, {"unlockId", "1"}, {"friendsIds", FRIENDS}};
    const Parameters gift{{"receiver_ids", "1001,1002"}, {"item_id", "1"}, {"friendsIds", FRIENDS}};

    // Broadly, 400 is a value out of range or malformed, 402 something the account cannot pay for,
    // 403 something locked or not allowed, 404 something unknown, and 409 a clash with the present
    // state. Several cases sit next to a limit: wave 101, a name of 16 letters, or wave 4 after a
    // record of 5. The name "tOM" clashes with Tom, so names are compared without regard to case.
    const std::vector<Case> cases{
        {"ResetStats", {{"token", std::string(32, 'a')}}, 403, rich},
        {"InsertAccount", {{"name", "Other"}, {"catFK", "1"}}, 409},
        {"InsertAccount", {{"id", "501"}, {"name", "tOM"}, {"catFK", "1"}}, 409},
        {"InsertAccount", {{"id", "2001"}, {"name", "Other"}, {"catFK", "1"}}, 409},
        {"InsertAccount", {{"id", "501"}, {"name", "Other"}, {"catFK", "29"}}, 404},
        {"AccountRename", {{"name", "scarpaw"}}, 409, rich},
        {"AccountRename", {{"name", "Sixteen letters1"}}, 400, rich},
        {"AccountRename", {{"name", std::string("a\0b", 3)}}, 400, rich},
        {"AccountRename", {{"name", "Other"}}, 402},
        {"ResetStats", {}, 402},
        {"AllocateStats", {{"hp", "1"}, {"sta", "0"}, {"attack", "0"}, {"defense", "0"}}, 402},
        {"FinishPurrweedHarvest", {}, 402},
        {"UpdateFarmTools", {{"farmToolId", "1"}}, 402, broke},
        {"UpdateFarmTools", {{"farmToolId", "2"}}, 403, rich},
        {"UpdateFarmTools", {{"farmToolId", "17"}}, 404, rich},
        {"UpdateFarmTools", {{"farmToolId", "1"}}, 409, [](Account& a) { a.toolCooldowns[1] = a.lastLogin + 1; }},
        {"UpdateAllFarmTools", {}, 402, broke},
        {"SellPurrweed", {{"sellPurrweedId", "1"}, {"quantity", "21"}}, 402},
        {"SellPurrweed", {{"sellPurrweedId", "1"}, {"quantity", "0"}}, 400},
        {"SellPurrweed", {{"sellPurrweedId", "2"}, {"quantity", "1"}}, 403},
        {"SellPurrweed", {{"sellPurrweedId", "1"}, {"quantity", "1"}}, 409, jailed},
        {"UpdateWeapons", {{"weaponId", "1"}, {"quantity", "1"}}, 402, broke},
        {"UpdateWeapons", {{"weaponId", "1"}, {"quantity", "7"}}, 409, rich},
        {"UpdateWeapons", {{"weaponId", "2"}, {"quantity", "1"}}, 403, rich},
        {"BuyPotion", {{"potionId", "1"}}, 402, broke},
        {"UpdateAccountPerks", {{"empireId", "1"}, {"quantity", "4"}}, 402},
        {"UpdateAccountPerks", {{"empireId", "1"}, {"quantity", "21"}}, 409, rich},
        {"UpdateAccountPerks", {{"empireId", "2"}, {"quantity", "1"}}, 403, rich},
        {"UnlockPet", {{"petId", "1"}}, 409},
        {"UnlockPet", {{"petId", "2"}}, 403, rich},
        {"UnlockPet", {{"petId", "2"}}, 402, broke},
        {"EquipPet", {{"petId", "2"}}, 403},
        {"UpdateAccountPets", {{"petId", "2"}, {"quantity", "1"}}, 403, rich},
        {"UpdateAccountPets", {{"petId", "1"}, {"quantity", "10"}}, 409, rich},
        {"SelectBattleData", {{"opponentId", "2120"}}, 402, broke},
        {"BattleComplete", {{"opponentId", "2120"}, {"winLose", "true"}}, 409, jailed},
        {"SelectRaidWaves", {{"raidId", "2"}}, 403},
        {"RaidComplete", {{"raidId", "1"}, {"highestWave", "1"}}, 409, spent},
        {"RaidComplete", {{"raidId", "1"}, {"highestWave", "101"}}, 400},
        {"RaidComplete", {{"raidId", "1"}, {"highestWave", "4"}}, 400, [](Account& a) { a.highestWaves[1] = 5; }},
        {"AddRaidAttempts", {{"raidId", "1"}, {"quantity", "999999999"}}, 402, rich},
        {"SelectGauntletBattleData", {{"gauntletId", "1"}}, 402, broke},
        {"SelectGauntletBattleData", {{"gauntletId", "2"}}, 403},
        {"GauntletComplete", {{"gauntletId", "1"}, {"bosswicksLeft", "0"}}, 409, spent},
        {"GauntletComplete", {{"gauntletId", "1"}, {"bosswicksLeft", "3"}}, 400},
        {"BattleCopComplete", {{"copId", "1"}, {"quantity", "1"}, {"winLose", "true"}}, 402, broke},
        {"RemoveJailedAccountWithGoldfish", {}, 402, jailed},
        {"ClaimDailyReward", {{"rewardId", "1"}}, 409},
        {"ClaimDailyReward",
         {{"rewardId", "1"}},
         409,
         [](Account& a) {
             // The day's number is kept, so that the entry still counts as today's and is not
             // renewed. The case before is refused because nothing was done for the reward; here
             // the invitations are made, and the reward is already taken.
             a.today = {a.today.number, {{"Invite", 3}}, {1}};
         }},
        {"ClaimAllDailyRewards", {}, 409},
        {"ClaimCheckInReward", {{"rewardId", "1"}}, 409},
        {"ClaimCheckInReward",
         {{"rewardId", "1"}},
         409,
         [](Account& a) {
             // As with the day above, the month keeps its number: there are check-ins, but reward
             // 1 is already claimed.
             a.month = {a.month.number, {1, 2}, {1}};
         }},
        {"LotteryEntry", {{"quantity", "6"}}, 402},
        {"UpdateSquadMembers", squad, 402, broke},
        {"UpdateSquadMembers", squad, 409, [](Account& a) { a.squad[2] = 1001; }},
        {"UpdateSquadMembers", {{"memberId", "1004"}, {"unlockId", "1"}, {"friendsIds", FRIENDS}}, 404},
        {"InsertMail", gift, 409, [](Account& a) { a.today.giftedFriends = {1002}; }},
        {"ClaimMail", {{"senderId", "1001"}}, 404, [](Account& a) { a.mail.clear(); }},
        {"InvitedFriends", {{"friendCount", "51"}}, 400},
        {"GetCats", {}, 404},
    };

    Account fresh;
    // Edit serves here only to copy the account out, as the state that each case starts from.
    Edit([&](Account& account) { fresh = account; });
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.script + testing::PrintToString(refused.parameters));
        // The assignment yields the stored account itself, so arrange changes that and not a copy.
        // It also wipes out whatever the case before had arranged.
        Edit([&](Account& account) { refused.arrange(account = fresh); });
        // Taken after the arranging, so that the comparison sees only what the refused request
        // did.
        const Json before = Everything();
        const Platform::HttpReply reply = Send(refused.script, Signed(refused.parameters));
        EXPECT_EQ(reply.status, refused.status);
        EXPECT_TRUE(Json::parse(reply.body)["error"].is_string());
        // Json::diff lists the changes as an array, which is empty when both are equal. When the
        // test fails, it names just the values that differ.
        EXPECT_EQ(Json::diff(before, Everything()), Json::array());
    }
}

TEST_F(RulesTest, ARequestThatIsRepeatedOrHasBecomeNeedlessIsAnsweredAndChangesNothing)
{
    SignInSocially();
    const Parameters web = PayOnTheWeb("1");
    Parameters store = PayInTheStore("1");
    Ask("InsertFacebookTransaction", web);
    Ask("InsertPlayStoreTransaction", store);
    Ask("UpdateSquadMembers", {{"memberId", "1001"}, {"unlockId", "1"}, {"friendsIds", FRIENDS}});
    Ask("CheckIn");
    // The restart comes before the repeats, so the server has to recognise the payments from what
    // it stored and not from memory.
    Restart();

    const Json before = Everything();
    SignUp();
    Ask("InsertFacebookTransaction", web);
    Ask("InsertPlayStoreTransaction", store);
    // First another friend for a place that is taken, then the same friend again. Both are
    // answered, and neither changes the squad or takes a price.
    for (const char* member : {"1002", "1001"})
        Ask("UpdateSquadMembers", {{"memberId", member}, {"unlockId", "1"}, {"friendsIds", FRIENDS}});
    Ask("BuyPotion", {{"potionId", "1"}});
    Ask("UpdateCooldownWithGoldfish", {{"farmTool_Id", "1"}});
    // Nothing is due to this account and it is not in jail, so the bail request, refused above for
    // a prisoner who cannot pay, does nothing here.
    for (const char* script :
         {"CheckIn", "UpdatePurrweedAndPayTime", "ClaimRankReward", "ClaimAllMail", "RemoveJailedAccountWithGoldfish"})
        Ask(script);
    EXPECT_EQ(Json::diff(before, Everything()), Json::array());
}

TEST_F(RulesTest, HarvestsPayWhatTheFarmPanelShowsAndPileUpToALimit)
{
    Edit([](Account& account) { account.purrweed = 0, account.tools = {{1, 3}}, account.holdingLevels = {{3, 3}}; });
    // Three of tool 1, raised by the 15 % that holding 3 gives at level 3, and rounded once at the
    // end. Rounding for each tool could give another sum.
    const auto harvest = std::lround(3 * double(GameData()["FarmTools"][0]["production_amount"]) * 1.15);
    const auto collect = [&] {
        const Json stats = Ask("UpdatePurrweedAndPayTime")["AccountStats"][0];
        return Json{stats["purrweed"], stats["paymentTime"]};
    };
    // One second short of the first harvest at 13:03, so nothing is paid yet.
    Wait(3 * MINUTE - 1);
    EXPECT_EQ(collect(), Json({0, "2026-03-10 13:03:00"}));
    Wait(1);
    EXPECT_EQ(collect(), Json({harvest, "2026-03-10 13:06:00"}));
    // The clock now reads 13:10, so the harvests of 13:06 and 13:09 are both due, which makes
    // three in all. The next stays on the three-minute beat, at 13:12, and is not counted from the
    // moment of asking.
    Wait(7 * MINUTE);
    EXPECT_EQ(collect(), Json({3 * harvest, "2026-03-10 13:12:00"}));
    // A day holds 480 harvests but only ten are paid, hence 3 + 10 = 13. The next time still falls
    // on the beat.
    Wait(DAY);
    EXPECT_EQ(collect(), Json({13 * harvest, "2026-03-11 13:12:00"}));
    // The clock is back at 13:10 while the next harvest was set for the following day. It is moved
    // to three minutes from now, and nothing is paid.
    Wait(-DAY);
    EXPECT_EQ(collect(), Json({13 * harvest, "2026-03-10 13:13:00"})) << "a clock set back stalls nothing";
}

TEST_F(RulesTest, StaminaComesBackAndCooldownsAndJailTermsRunOut)
{
    Fight(GameData()["Opponents"][0], false);
    EXPECT_EQ(Stat("stamina"), 50);
    EXPECT_EQ(Ask("UpdateFarmTools", {{"farmToolId", "1"}})["FarmTools"][0]["coolDown"], "2026-03-10 13:00:30");
    Ask("JailAccount", {{"copId", "1"}});

    // Asks every second, so that a server which dropped the part of a point gained between two
    // requests would never give any back. Stamina grows by one in ten seconds: 50 + 75 / 10 is 57
    // at second 75, and from second 100 it stays at 60. The jail term ends at second 60 and the
    // cooldown at second 30, each on the second itself.
    for (int second = 1; second <= 120; ++second) {
        Wait(1);
        const Json jail = Ask("RemoveJailedAccount");
        ASSERT_EQ(jail["AccountStats"][0]["stamina"], std::min(50 + second / 10, 60)) << second;
        ASSERT_EQ(jail["Jail"][0]["leaveTime"], second < 60 ? Json("2026-03-10 13:01:00") : Json()) << second;
        const Json tools = Ask("UpdateFarmToolsCooldowns", {{"farmToolId", "1"}})["FarmTools"];
        ASSERT_EQ(tools[0]["coolDown"].is_null(), second >= 30) << second;
    }
}

TEST_F(RulesTest, TasksAttemptsAndGiftsRenewAtMidnightAndCheckInsWithTheMonth)
{
    const Json fresh = GameData();
    // Raid 1 has no attempts left and raid 2 has more than the daily three, so that midnight has
    // one number to raise and one to leave alone.
    Edit([](Account& account) { account.mail.clear(), account.raidAttempts = {{1, 0}, {2, 9}}; });
    Ask("InvitedFriends", {{"friendCount", "3"}});
    Ask("ClaimAllDailyRewards");
    Ask("InsertMail", {{"receiver_ids", "1001"}, {"item_id", "1"}, {"friendsIds", FRIENDS}});
    Ask("CheckIn");

    // From 13:00 this is 23:59:59, when the claimed task is still gone. The next second begins a
    // new day.
    Wait(11 * HOUR - 1);
    EXPECT_EQ(GameData()["DailyRewards"].size(), fresh["DailyRewards"].size() - 1);
    Wait(1);
    Json data = GameData();
    EXPECT_EQ(data["DailyRewards"], fresh["DailyRewards"]);
    EXPECT_EQ(data["MailableFriends"], fresh["MailableFriends"]);
    EXPECT_EQ(data["Mail"].size(), fresh["Mail"].size());
    EXPECT_EQ(data["Raids"][0]["attempts"], 3);
    EXPECT_EQ(data["Raids"][1]["attempts"], 9) << "those that were bought are kept";
    EXPECT_EQ(data["CheckIns"].size(), 1);

    // From midnight on 11 March, 21 days of 24 hours would end at midnight on 1 April. The clock
    // shows 01:00 because summer time begins in between.
    Wait(21 * DAY);
    data = GameData();
    EXPECT_EQ(data["ServerTime"][0], Json({{"Date", "2026-04-01 01:00:00"}, {"days", 30}, {"today", 1}}));
    EXPECT_EQ(data["CheckIns"], Json::array());
    EXPECT_EQ(data["Mail"].size(), fresh["Mail"].size()) << "the old gifts have lapsed";
}

TEST_F(RulesTest, TheLotteryIsDrawnOnTheHourAndPaysItsWinnerOnce)
{
    // Passes a first draw that the player has not entered, to show that the name appears only
    // through the entry below.
    Wait(HOUR);
    EXPECT_NE(GameData()["LotteryInfo"][0]["pastWinner"], "Tom");
    // The cash pays for so many entries that losing is all but impossible. Purrweed starts at zero
    // so that the balance can be compared with the jackpot itself.
    Edit([](Account& account) { account.cash = 999'999'999, account.purrweed = 0; });
    const Json lottery = Ask("LotteryEntry", {{"quantity", "10000000"}})["LotteryInfo"][0];
    EXPECT_EQ(lottery["drawDate"], "10 Mar at 15:00");

    Wait(HOUR);
    EXPECT_EQ(GameData()["LotteryInfo"][0]["pastWinner"], "Tom");
    // Lets the following draw pass as well, after the win was already seen once. A prize paid
    // twice would leave more than the jackpot.
    Wait(HOUR);
    EXPECT_EQ(Stat("purrweed"), lottery["jackpotAmt"]);
}

TEST_F(RulesTest, ExperienceStartsAgainAtEachLevelUpToTheTop)
{
    const Json levels = GameData()["Levels"];
    Edit([](Account& account) { account.purrweed = 999'999'999; });
    const Json sale = Ask("SellPurrweed", {{"sellPurrweedId", "1"}, {"quantity", "1000"}});

    // As the results window counts.
    std::int64_t experience = sale["PurrweedData"][0]["expGain"];
    std::int64_t health = levels[0]["healthGain"];
    int level = 1;
    // The list starts at level 1, so levels[level] is the entry of the next level. If level 2
    // needs 100 and level 3 needs 200, then 250 points give level 2 with 150 left over. The sale
    // has to end below the top level, since each round reads one entry ahead.
    for (; experience >= levels[level]["experience"]; ++level) {
        experience -= int(levels[level]["experience"]);
        health += int(levels[level]["healthGain"]);
    }
    EXPECT_GT(level, 2);
    EXPECT_EQ(Stat("level"), level);
    EXPECT_EQ(Stat("experiencePoints"), experience);
    EXPECT_EQ(Stat("maxHealth"), health);

    // The two sales together stay within the 999,999,999 that the account was given. At the top
    // level the cash stops at its limit and the level at the last entry.
    Ask("SellPurrweed", {{"sellPurrweedId", "1"}, {"quantity", "900000000"}});
    EXPECT_EQ(Stat("level"), levels.size());
    EXPECT_EQ(Stat("cash"), 999'999'999);
}

TEST_F(RulesTest, TheLadderCanBeClimbedToTheTopAndSlippedDown)
{
    while (Stat("rank") > 1) {
        // Two minutes bring back 12 stamina, one for each ten seconds, while a fight was seen
        // above to cost 10. The climb therefore never stalls for lack of it.
        Wait(2 * MINUTE);
        const Json opponents = GameData()["Opponents"];
        // The player's rank and those of twelve opponents make 13. A rank held twice would count
        // once and leave the set smaller.
        std::set<Json> ranks{Stat("rank")};
        for (const Json& opponent : opponents) {
            ranks.insert(opponent["rank"]);
            EXPECT_LE(Ask("SelectBattleData", {{"opponentId", opponent["id"]}})["OpponentBattleData"].size(), 6);
        }
        ASSERT_EQ(ranks.size(), 13) << "two pages of opponents, and no rank held twice";
        // A win takes over the opponent's rank. The assertion also ends the loop, which might
        // otherwise run on if the rank failed to improve.
        ASSERT_EQ(Fight(opponents[0], true)["AccountStats"][0]["rank"], opponents[0]["rank"]);
    }
    // At the top the first opponent is the second in rank, so beating them changes nothing, while
    // losing swaps the two.
    const Json second = GameData()["Opponents"][0];
    EXPECT_EQ(Fight(second, true)["AccountStats"][0]["rank"], 1);
    EXPECT_EQ(Fight(second, false)["AccountStats"][0]["rank"], 2);
}

TEST_F(RulesTest, ANewPlayerWinsAnyFirstFightWithTheWorstOfLuckAndLevelsUp)
{
    const Json opponents = GameData()["Opponents"];
    for (const Json& opponent : opponents) {
        const Json battle = Ask("SelectBattleData", {{"opponentId", opponent["id"]}});
        ASSERT_EQ(battle["OpponentBattleData"].size(), 1);
        const Json player = battle["UserBattleData"][0];
        const Json rival = battle["OpponentBattleData"][0];

        // The player clicks no ability and rolls lowest. The rival strikes first, always as hard as an ability can.
        const double dealt = double(player["attack"]) * 4 / (double(rival["defense"]) + double(rival["petDefense"]));
        const double taken = double(rival["attack"]) + double(rival["petAttack"]);
        // A rival with 100 health, 10 healing and a defence of 8 in all, facing an attack of 10,
        // loses 10 * 4 / 8 = 5 a blow and falls after 22. As the rival strikes first, it also
        // lands 22 blows, and at 3 each the player loses 66 and must have more than that.
        const double blows = std::ceil((double(rival["health"]) + double(rival["petHeal"])) / dealt);
        EXPECT_LT(blows * taken, double(player["health"])) << rival["name"];
    }
    EXPECT_EQ(Fight(opponents.back(), true)["AccountStats"][0]["level"], 2);
}

} // namespace
} // namespace Tests
