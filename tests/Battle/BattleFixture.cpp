/*
 * Sets up what a battle needs without a server: the account, texts, rank bands, abilities, cats
 * and clock that the managers would otherwise be sent. The two Start methods ask BattleManager for
 * a fight and then answer its request with made-up rows, so the fight is built by the game's own
 * reading of a reply. Fighter takes the shorter way and builds a single member directly. The
 * constructor must have run before either kind of fight is started.
 */
#include "BattleFixture.h"

#include "engine/Helpers/TextFieldHelper.h"
#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/AbilitiesManager.h"
#include "game/Managers/BattleManager.h"
#include "game/Managers/CatsManager.h"
#include "game/Managers/RankRewardsManager.h"
#include "game/Managers/ServerTimeManager.h"
#include "game/Objects/Cop.h"
#include "platform/Clips/Clip.h"
#include "platform/Data/Json.h"

namespace Tests {
namespace {

using namespace BosswickCom;

std::string FighterRow(const std::string& id, const std::string& name, double rank, std::uint32_t health,
                       std::uint32_t cat)
{
    // One fighter as the server sends it, at level 12 and without a pet. The maximum health stays
    // at 120, so a lower health gives a fighter who starts out wounded.
    return Json::Write(Record{{"id", id},
                              {"name", name},
                              {"level", 12},
                              {"health", health},
                              {"maxHealth", 120},
                              {"attack", 14},
                              {"defense", 9},
                              {"rank", rank},
                              {"cat_idFK", cat},
                              {"pet_idFK", 0},
                              {"petId", "0"},
                              {"petNameId", ""},
                              {"petAttack", 0},
                              {"petDefense", 0},
                              {"petHeal", 0},
                              {"petHealCooldown", 0},
                              {"petLevel", 0}});
}

} // namespace

BattleFixture::BattleFixture()
{
    LoadAccount();
    // The tests look for these words on the stage: "Lv." here becomes "Lv. 15" on a locked
    // ability.
    LoadTexts({{"NameFormat", ""},
               {"RankText", "Rank"},
               {"HPText", "HP"},
               {"LvlText", "Lv."},
               {"TimeFormatText", "0"},
               {"CatFightText", "Cat fight!"},
               {"WaveText", "Wave"},
               {"VictoryText", "Victory!"},
               {"DefeatText", "Defeat"},
               {"RankUpText", "You rise to rank"},
               {"BosswickText", "Bosswick"},
               {"UnderbossText", "Underboss"},
               {"ConsigliereText", "Consigliere"},
               {"CopNameText", "Officer"}});
    // The bands cover rank 1, ranks 2 to 10 and ranks 11 to 25. Tom at rank 9 in the cop fight is
    // in the second, while the squad members at 30 and 40 are in none.
    for (const std::string_view band : {R"({"id": 1, "name_id": "BosswickText", "min_rank": 1, "max_rank": 1})",
                                        R"({"id": 2, "name_id": "UnderbossText", "min_rank": 2, "max_rank": 10})",
                                        R"({"id": 3, "name_id": "ConsigliereText", "min_rank": 11, "max_rank": 25})"})
        RankRewardsManager::Instance().AddReward(Json::Parse(band));
    // The ability bar tests count on these levels and cooldowns. The grenade unlocks at 12,
    // exactly the level of the fighters, so it also shows that reaching the level is enough.
    const std::string abilities = R"([
        {"id": "1", "name_id": "RapidFireText", "lvlUnlocked": 1, "attack": 5, "cooldown_secs": 10},
        {"id": "2", "name_id": "FireBallText", "lvlUnlocked": 5, "attack": 10, "cooldown_secs": 90},
        {"id": "3", "name_id": "GrenadeText", "lvlUnlocked": 12, "attack": 15, "cooldown_secs": 30},
        {"id": "4", "name_id": "PowerUpText", "lvlUnlocked": 15, "attack": 1.5, "cooldown_secs": 40},
        {"id": "5", "name_id": "ShieldText", "lvlUnlocked": 20, "attack": 5, "cooldown_secs": 40},
        {"id": "6", "name_id": "BomberText", "lvlUnlocked": 100, "attack": 50, "cooldown_secs": 60}])";
    for (const Value& row : Json::Parse(abilities).AsList())
        AbilitiesManager::Instance().AddAbility(row);
    // One for each of the four fighters in StartPlayerFight, whose rows refer to cats 1 to 4.
    for (int cat = 1; cat <= 4; ++cat)
        CatsManager::Instance().AddCat(Record{{"id", cat}});
    // A fixed time. The day and the length of the month have to agree with the date: the 7th of a
    // month of 31 days.
    ServerTimeManager::Instance().SetServerTime(
        Json::Parse(R"([{"Date": "2026-05-07 12:00:00", "days": 31, "today": 7}])"));
    SharedObjectManager::Instance().setSharedObject("PurrweedBosswick");
    AudioManager::Instance().addSoundFX("CollectShiny", AudioConstants::COLLECT_FX);
}

void BattleFixture::StartPlayerFight(double tomRank, double rexRank, std::uint32_t tomHealth, std::uint32_t rexHealth,
                                     const std::string& rexName)
{
    // This only sends the request. The fight exists once the answer below has been read, and then
    // one of the two notes is written.
    BattleManager::Instance().GetBattleData("100001", "200002", Note("ready"), Note("failed"));
    // In both lists the squad member comes before the main fighter, so that the fighter has to be
    // found by the ids 100001 and 200002 and not by being first.
    Answer("SelectBattleData.php", R"({"UserBattleData": [)" + FighterRow("300003", "Squaddie", 30, 120, 2) + "," +
                                       FighterRow("100001", "Tom", tomRank, tomHealth, 1) +
                                       R"(], "OpponentBattleData": [)" + FighterRow("400004", "Henchman", 40, 120, 3) +
                                       "," + FighterRow("200002", rexName, rexRank, rexHealth, 4) + "]}");
    // Reading the note also clears it, so a test begins with an empty trail. A failure here leaves
    // only this method, and the test that called it goes on.
    ASSERT_EQ(Trail(), "ready");
}

void BattleFixture::StartCopFight()
{
    // The cop has the same id and name as the row in the answer below.
    const Ref<Cop> cop = New<Cop>(Row(Json::Parse(R"({"id": 4, "name_id": "CopNameText"})")), nullptr);
    BattleManager::Instance().GetCopBattleData("100001", cop, 250, Note("ready"), Note("failed"));
    // The cops come as a single row with a count of three. Some of its numbers are sent as text,
    // such as the health "150", and others as plain numbers, so the reading has to cope with both.
    Answer("SelectCopBattleData.php",
           R"({"UserBattleData": [)" + FighterRow("100001", "Tom", 9, 120, 1) +
               R"(], "CopBattleData": [{"id": "4", "name_id": "CopNameText", "numberOfCops": "3", "level": 10,
               "health": "150", "attack": 12, "defense": 8.5, "petId": "0", "petNameId": "", "petAttack": 0,
               "petDefense": 0, "petHeal": 0, "petHealCooldown": 0, "petLevel": 0}]})");
    ASSERT_EQ(Trail(), "ready");
}

// The member is not entered in BattleManager, and neither its name field nor its picture is put on
// the stage here. It has no pet and no abilities, and every one gets the id "7", so the id cannot
// tell two of them apart.
Ref<BattleMember> BattleFixture::Fighter(const std::string& name, double rank, std::uint32_t health,
                                         std::uint32_t maxHealth)
{
    const Ref<TextField> field = TextFieldHelper::CreateTextBox(name, {});
    const Ref<Sprite> picture = New<Sprite>();
    picture->AddChild(Clip::Create("RatImage"));
    return New<BattleMember>("7", field, 10, health, maxHealth, 10, 5, rank, 0, nullptr, picture,
                             std::vector<Ref<Ability>>{});
}

void BattleFixture::AddGround()
{
    // Children added later are drawn over earlier ones, so this is called before anything that
    // should be seen on top of it.
    AddBox(TheStage(), {0, 0, 960, 640}, 0x3a3550);
}

} // namespace Tests
