#include "platform/Data/Xml.h"
#include "tests/Support/StandInTest.h"

#include <regex>

namespace Tests {
namespace {

using testing::IsSubsetOf;
using testing::IsSupersetOf;

class CatalogueTest : public StandInTest
{
protected:
    // Equal values fall together, so the result tells which values occur and not how often. A row
    // without the key makes at() throw, which fails the test.
    static std::set<Json> Column(const Json& rows, const std::string& key)
    {
        std::set<Json> values;
        for (const Json& row : rows)
            values.insert(row.at(key));
        return values;
    }

    /// The English texts by key.
    std::map<std::string, std::string> EnglishTexts()
    {
        const auto locale =
            Platform::XmlElement::Parse(Fetch({Address() + "/FaceBook/PurrweedBosswick/LocaleXML/en.xml"}).body);
        std::map<std::string, std::string> texts;
        // emplace keeps the first of two entries with the same key. The test that looks for
        // doubled keys reads the entries itself for that reason.
        for (const Platform::XmlElement& entry : locale.Child("locale").children)
            texts.emplace(entry.attributes["id"].ToText(), entry.Child("content").text);
        return texts;
    }
};

TEST_F(CatalogueTest, EveryPictureOfTheGameHasItsRow)
{
    const Json data = GameData();
    // The number is both the count and the highest id: {"Pets", 8} asks for exactly the ids 1 to
    // 8. A gap fails as well as an id above the count.
    const std::map<std::string, int> counts{
        {"Cats", 28},       {"FarmTools", 16}, {"Weapons", 40},    {"SellPurrweedItems", 34},     {"Pets", 8},
        {"Abilities", 6},   {"Cops", 6},       {"Raids", 3},       {"CheckInRewards", 4},         {"Gauntlets", 3},
        {"EmpireItems", 3}, {"ShopItems", 6},  {"PotionItems", 4}, {"SquadMembersUnlockInfo", 4},
    };
    for (const auto& [list, count] : counts) {
        std::set<Json> ids;
        for (int id = 1; id <= count; ++id)
            ids.insert(id);
        EXPECT_EQ(Column(data[list], "id"), ids) << list;
    }
    EXPECT_THAT(Column(data["Abilities"], "lvlUnlocked"), IsSupersetOf({1, 75, 100})) << "creatures use the last two";
    // Equality works both ways: a risk that an item names needs a cop, and a cop's risk needs an
    // item.
    EXPECT_EQ(Column(data["SellPurrweedItems"], "risk_id"), Column(data["Cops"], "risk_id"));

    // The bands must follow one another without gap or overlap, in the order sent. exchange hands
    // back the end of the band before while storing the new one. With bands 1 to 1 and 2 to 10,
    // say, the first is compared with 0 + 1 and the second with 1 + 1, leaving covered at 10. The
    // last band has to end at the largest 32-bit number; 64 bits keep the + 1 from wrapping there.
    std::int64_t covered = 0;
    for (const Json& band : data["RankRewards"])
        EXPECT_EQ(band["min_rank"], std::exchange(covered, band["max_rank"]) + 1);
    EXPECT_EQ(covered, UINT32_MAX);
}

TEST_F(CatalogueTest, EveryRaidReachesWaveHundredAndEveryGauntletHasItsBosses)
{
    SignUp();
    Edit([](StandIn::Account& account) { account.level = 100; });
    const Json data = GameData();
    for (const Json& raid : data["Raids"]) {
        // Parameters go out as text, and dump() writes a numeric id as its digits.
        const Json waves = Ask("SelectRaidWaves", {{"raidId", raid["id"].dump()}})["RaidWaves"];
        // The set holds distinct wave numbers, so a repeated wave would bring the size below 100.
        EXPECT_EQ(Column(waves, "wave").size(), 100);
        EXPECT_THAT(Column(waves, "numberOfEnemies"), IsSubsetOf({1, 2, 3, 4, 5, 6}));
        // A set is sorted, so its first value is the smallest, and one comparison covers all the
        // waves.
        for (const char* key : {"health", "attack", "defense"})
            EXPECT_GT(*Column(waves, key).begin(), 0) << key;
        const Json results = Ask("RaidComplete", {{"raidId", raid["id"].dump()}, {"highestWave", "100"}});
        EXPECT_EQ(results["RaidResults"][0]["stolenPurrweed"], raid["totalPurrweed"]);
    }
    for (const Json& gauntlet : data["Gauntlets"]) {
        const Json bosses = Ask("SelectGauntletBattleData", {{"gauntletId", gauntlet["id"].dump()}})["Opponents"];
        EXPECT_EQ(bosses.size(), gauntlet["number_of_bosswicks"]);
        EXPECT_THAT(Column(bosses, "cat_idFK"), IsSubsetOf(Column(data["Cats"], "id")));
    }
}

TEST_F(CatalogueTest, EveryKeyThatARowNamesHasAText)
{
    const auto locale =
        Platform::XmlElement::Parse(Fetch({Address() + "/FaceBook/PurrweedBosswick/LocaleXML/en.xml"}).body);
    std::set<Json> keys;
    for (const Platform::XmlElement& entry : locale.Child("locale").children) {
        const std::string key = entry.attributes["id"].ToText();
        EXPECT_TRUE(keys.insert(key).second) << key << " is there twice";
        EXPECT_NE(entry.Child("content").text, "") << key;
        // stoi throws when the text does not begin with a number, so an empty size fails the test
        // too.
        EXPECT_GE(std::stoi(entry.Child("size").text), 14) << key;
        // The whole text has to match: six digits in upper case, with no prefix.
        EXPECT_THAT(entry.Child("color").text, testing::MatchesRegex("[0-9A-F]{6}")) << key;
    }

    const Json data = GameData();
    // For weapons the name itself is a text key. The loop below covers the fields that hold keys
    // in other lists.
    EXPECT_THAT(Column(data["Weapons"], "name"), IsSubsetOf(keys));
    for (const Json& rows : data) {
        for (const char* field : {"name_id", "type_name_id", "risk_type", "enemy_type", "itemNameID"}) {
            // The first row decides whether a list has the field, and an empty list has no first
            // row to ask. Once it is found there, the other rows must carry it too, because Column
            // throws on a row without it.
            if (!rows.empty() && rows[0].contains(field)) {
                EXPECT_THAT(Column(rows, field), IsSubsetOf(keys));
            }
        }
    }
}

TEST_F(CatalogueTest, EveryKeyOfTheGameHasAText)
{
    // The keys that the game's own screens and windows look up.
    // clang-format off
    static const char* const KEYS[] = {
        "WelcomeText", "NameTakenText", "GatheringResourcesText", "LoadingText", "ChooseCharacterText", "WantedText",
        "CurrencyFormat", "EnterNameText", "GoldfishText", "ConfirmText", "LvlText", "HPText", "STAText", "EXPText",
        "MaxText", "CashText", "CashFormat", "StatsBtnText", "RenameBtnText", "HealthText", "StaminaText", "AttackText",
        "AtkText", "DefenseText", "DefText", "SkillPointsText", "SaveSettingsText", "ResetText", "ResetConfirmText",
        "RenameConfirmText", "FinishCooldownConfirmText", "BuySquadMemberConfirmText", "FinishHarvestConfirmText",
        "BuyPotionConfirmText", "UpgradeEmpiresConfirmText", "AddRaidAttemptsConfirmText", "LeaveJailConfirmText",
        "PetUnlockConfirmText", "ExtraGainText", "GoldfishAmtFormat", "PurrweedAmtFormat", "ProductionText",
        "AutoRefillPotionsText", "ProduceText", "OwnedText", "LevelUnlockedText", "UnlockedText", "NotEnoughCashText",
        "NotEnoughGoldfishText", "CooldownText", "FinishCooldownFormat", "HarvestTimeText", "TimeFormatText",
        "DaysText", "HoursText", "MinutesText", "SecondsText", "PopularText", "SaleText", "PriceFormat", "SellText",
        "BuyText", "BuyAllText", "NameFormat", "StaminaShopText", "StaminaPoolText", "NoPurrweedText",
        "NotEnoughStaminaText", "LevelUpText", "BattleDataText", "VictoryText", "DefeatText", "EnemiesText",
        "MusicText", "SFXText", "FullscreenText", "MissionsText", "HelpText", "StatsHelpText", "SettingsHelpText",
        "EmpireHelpText", "FarmToolsHelpText", "BuyPotionsHelpText", "WeaponsHelpText", "BattleHelpText",
        "GuantletHelpText", "WorldMapHelpText", "SelectSquadMemberHelpText", "CopRiskHelpText", "JailHelpText",
        "DailyRewardsHelpText", "RaidsHelpText", "PetsHelpText", "SquadMembersText", "SelectText", "InviteText",
        "InviteRequestText", "OutOfLevelRangeText", "ShareLevelRequestText", "QuantityText", "CopsOnToYouText",
        "FleeText", "FleeResultsText", "JailText", "TimeLeftInJailText", "GetOutNowText", "CatFightText",
        "DamageFormat", "AttemptsText", "GoText", "ContinueText", "ResultsText", "NewsResultsText", "RankUpText",
        "RankRewardsText", "YourRankText", "ClaimText", "ClaimAllText", "RankText", "UnRankedText", "CheckInText",
        "CheckInButtonText", "AlreadyCheckedInText", "DateFormat", "LotteryText", "DrawingDateText", "PastWinnerText",
        "JackpotText", "TotalEntriesText", "EntryFeeText", "EntryText", "SendText", "ItemsText", "SentYouText",
        "RewardsAmountFormat", "RewardsBtnText", "CheckInBtnText", "StaminaShopBtnText", "LotteryBtnText",
        "NewsBtnText", "MailBtnText", "ShopBtnText", "EmpireBtnText", "FarmBtnText", "WorldBtnText", "RaidsBtnText",
        "BattleBtnText", "GuantletBtnText", "WeaponsBtnText", "PetsBtnText", "WaveText", "CreditsText",
        "GameCreditsText", "EquipText", "PetHealText", "OkText", "SweetText", "TutorialStartText",
    };
    // clang-format on
    const auto texts = EnglishTexts();
    // Each missing key is reported by name, and the loop goes on to the next, so one run shows
    // them all.
    for (const char* key : KEYS)
        EXPECT_TRUE(texts.contains(key)) << key;
}

TEST_F(CatalogueTest, EveryTextHasThePlaceholdersThatItsCallerFills)
{
    // How many values the caller of each text puts in, from {0} on. Every other text takes none.
    // clang-format off
    std::map<std::string, int> fills{
        {"NameTakenText", 1}, {"ResetConfirmText", 1}, {"RenameConfirmText", 1}, {"LeaveJailConfirmText", 1},
        {"BuySquadMemberConfirmText", 1}, {"NotEnoughStaminaText", 1}, {"ShareLevelRequestText", 1},
        {"FinishCooldownConfirmText", 2}, {"FinishHarvestConfirmText", 2}, {"BuyPotionConfirmText", 2},
        {"AddRaidAttemptsConfirmText", 2}, {"PetUnlockConfirmText", 2},
        {"UpgradeEmpiresConfirmText", 3}, {"FleeResultsText", 3}, {"NewsResultsText", 3},
    };
    // clang-format on
    SignUp();
    const Json data = GameData();
    // The texts of the daily tasks are known from the data and not from the list above, so their
    // keys are added here with one value each.
    for (const Json& task : data["DailyRewards"])
        fills[task["name_id"].get<std::string>()] = 1; // the goal

    // The group catches the number between the braces. The pattern needs a name of its own because
    // the iterators refer to it while they run.
    const std::regex placeholder{R"(\{(\d+)\})"};
    const std::sregex_iterator end;
    for (const auto& [key, text] : EnglishTexts()) {
        // As a set, this ignores order and repetition: a text may use {0} twice or put {1} before
        // {0}.
        std::set<int> found;
        for (std::sregex_iterator match{text.begin(), text.end(), placeholder}; match != end; ++match)
            found.insert(std::stoi((*match)[1].str()));
        std::set<int> expected;
        // A count of 2 gives the set 0 and 1, so a text with {0} and {2} fails. A key without an
        // entry gives the empty set, so a stray placeholder in a plain text fails as well.
        for (int index = 0; index < (fills.contains(key) ? fills.at(key) : 0); ++index)
            expected.insert(index);
        EXPECT_EQ(found, expected) << key << ": " << text;
    }
}

} // namespace
} // namespace Tests
