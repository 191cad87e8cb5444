#include "BattleFixture.h"

#include "game/Managers/BattleManager.h"
#include "game/Managers/OpponentsManager.h"
#include "game/UI/AbilitesUI.h"
#include "game/UI/BattleUI.h"
#include "platform/Text/SplitText.h"
#include "tests/Support/StandInGameTest.h"

#include <functional>

namespace {

using namespace BosswickCom;
using namespace Tests;

struct BattleHeaderTest : BattleFixture
{
    void Build()
    {
        // The fight must have been started by now, because the header gets whichever attacker and
        // defender the manager holds at this moment.
        const BattleManager& battle = BattleManager::Instance();
        Build(battle.Attacker(), battle.Defender());
    }

    void Build(const Ref<BattleMember>& attacker, const Ref<BattleMember>& defender)
    {
        AddGround();
        header = TheStage().AddChild(New<BattleUI>(attacker, defender));
    }

    // The two panel names differ in the case of their first letter, "attackerUIHolder" and
    // "DefenderUIHolder", and are looked up in just that spelling.
    Sprite& Panel(std::string_view name) const { return Cast<Sprite>(header->ChildAt(0)).Child(name); }
    std::string FieldText(std::string_view panel, std::string_view field) const
    {
        return Panel(panel).Field(field).Text();
    }
    std::string HealthText(std::string_view panel) const
    {
        return Panel(panel).Child("healthMc").Field("totalHealthTF").Text();
    }
    // Health shows as the bar's horizontal scale, from 0 for empty to 1 for full.
    double BarScale(std::string_view panel) const { return Panel(panel).Child("healthMc").Child("healthBar").ScaleX(); }

    /// The banner shown first, below the header.
    SplitText& Banner(std::size_t index = 0) const { return Cast<SplitText>(header->ChildAt(1 + index)); }

    /// Notes what the strip holds at the moment it is called back.
    Callback<> Landed()
    {
        // The count is taken during the callback, so "landed with 1" proves that the banner had
        // already gone when it called back, and 2 that another was still up. The lambda holds a
        // plain pointer to this test, which must therefore outlive the banners.
        return Callback<>::Unowned([this] { Write("landed with " + std::to_string(header->ChildCount())); });
    }

    // Also clears up after a test that a failed ASSERT has cut short; a second Close after one in
    // the test does no harm.
    void TearDown() override { Close(); }

    void Close()
    {
        // Null before Build and after an earlier Close. RemoveAll takes the banners off along with
        // the strip, so that none of them calls back into a test that is over.
        if (header) {
            header->RemoveAll();
            header->RemoveFromParent();
        }
        // The manager is shared through Instance(), so its squads do not go away with the header
        // and have to be emptied here.
        BattleManager::Instance().RemoveAllSquadMembers();
        BattleManager::Instance().RemoveAllDefenders();
        header = nullptr;
    }

    Ref<BattleUI> header;
};

TEST_F(BattleHeaderTest, PanelsShowBothFightersAndTheBarFollowsABlow)
{
    // Rank 9 falls in the band 2 to 10, "Underboss", and 12 in 11 to 25, "Consigliere". Tom's 75
    // of 120 gives a bar scale of 0.625.
    StartPlayerFight(9, 12, 75, 120, "Bartholomew Fux");
    Build();
    EXPECT_EQ(FieldText("attackerUIHolder", "nameTf"), "Tom");
    EXPECT_EQ(FieldText("attackerUIHolder", "rankTf"), "Underboss Rank: 9");
    EXPECT_EQ(HealthText("attackerUIHolder"), "75/120");
    EXPECT_DOUBLE_EQ(BarScale("attackerUIHolder"), 75.0 / 120);
    EXPECT_EQ(FieldText("DefenderUIHolder", "nameTf"), "Bartholomew Fux");
    EXPECT_EQ(FieldText("DefenderUIHolder", "rankTf"), "Consigliere Rank: 12");
    EXPECT_EQ(HealthText("DefenderUIHolder"), "120/120");
    EXPECT_DOUBLE_EQ(BarScale("DefenderUIHolder"), 1);
    EXPECT_EQ(Panel("DefenderUIHolder").Child("healthMc").Field("HpTF").Text(), "HP");

    // The picture fills its frame, 10 in from each side.
    const Sprite& frame = Panel("DefenderUIHolder").Child("imageHolder");
    // Child 0 belongs to the frame itself and child 1 is the fighter's picture.
    ASSERT_EQ(frame.ChildCount(), 2U);
    EXPECT_EQ(&frame.ChildAt(1), BattleManager::Instance().Defender()->SpriteImage().Get());
    EXPECT_EQ(frame.ChildAt(1).BoundsIn(frame), (Rect{10, 10, 80, 80}));
    Shot("battle-header");

    // The text takes the new health at once, while the bar slides to it over 500 ms: still at 1
    // right after the call, somewhere between after 250, and at 0 after 500.
    BattleManager::Instance().Defender()->Health(0);
    header->updateDefenderHeader();
    EXPECT_EQ(HealthText("DefenderUIHolder"), "0/120");
    EXPECT_DOUBLE_EQ(BarScale("DefenderUIHolder"), 1);
    Host().Wait(250);
    EXPECT_GT(BarScale("DefenderUIHolder"), 0);
    EXPECT_LT(BarScale("DefenderUIHolder"), 1);
    Host().Wait(250);
    EXPECT_DOUBLE_EQ(BarScale("DefenderUIHolder"), 0);
    EXPECT_DOUBLE_EQ(BarScale("attackerUIHolder"), 75.0 / 120);
}

TEST_F(BattleHeaderTest, ANewGauntletBossKeepsNoTitleOfTheLastAndAnEmptyMaximumShowsAnEmptyBar)
{
    // Rank 40 lies beyond the last band, so the whole rank line stays empty. A health of 0 out of
    // 0 has no quotient, since 0.0 / 0 is not a number, so the bar needs an answer of its own: a
    // scale of 0.
    Build(Fighter("Tom", 40, 0, 0), Fighter("Boss", 5));
    EXPECT_EQ(FieldText("attackerUIHolder", "rankTf"), "");
    EXPECT_EQ(HealthText("attackerUIHolder"), "0/0");
    EXPECT_DOUBLE_EQ(BarScale("attackerUIHolder"), 0);
    EXPECT_EQ(FieldText("DefenderUIHolder", "rankTf"), "Underboss Rank: 5");

    const Ref<BattleMember> next = Fighter("Next Boss", 30, 20, 80);
    // A boss is replaced in three steps. Defender stores the new one and leaves the panel as it
    // was, UpdateDefnderHeaderInfo changes name, rank line and picture, and updateDefenderHeader
    // moves the health, which until then still reads the 50/50 of the boss before.
    header->Defender(next);
    EXPECT_EQ(FieldText("DefenderUIHolder", "nameTf"), "Boss");
    header->UpdateDefnderHeaderInfo();
    EXPECT_EQ(FieldText("DefenderUIHolder", "nameTf"), "Next Boss");
    EXPECT_EQ(FieldText("DefenderUIHolder", "rankTf"), "");
    const Sprite& frame = Panel("DefenderUIHolder").Child("imageHolder");
    // Still two children, so the new picture has replaced the old one instead of being laid over
    // it.
    ASSERT_EQ(frame.ChildCount(), 2U);
    EXPECT_EQ(&frame.ChildAt(1), next->SpriteImage().Get());
    EXPECT_EQ(HealthText("DefenderUIHolder"), "50/50");

    header->updateDefenderHeader();
    Host().Wait(500);
    EXPECT_EQ(HealthText("DefenderUIHolder"), "20/80");
    EXPECT_DOUBLE_EQ(BarScale("DefenderUIHolder"), 0.25);

    // After a boss without a title, the next one's shows with the glow of titles.
    header->Defender(Fighter("Third Boss", 1));
    header->UpdateDefnderHeaderInfo();
    EXPECT_EQ(FieldText("DefenderUIHolder", "rankTf"), "Bosswick Rank: 1");
    // The attacker's rank line has been empty since Build but carries the filters of titles, which
    // makes it the model here. The check after this one rules out that the two agree merely by
    // having none.
    EXPECT_EQ(Panel("DefenderUIHolder").Field("rankTf").Filters(), Panel("attackerUIHolder").Field("rankTf").Filters());
    EXPECT_FALSE(Panel("DefenderUIHolder").Field("rankTf").Filters().empty());
}

// Blanks and line breaks are no letters: "Wave 12" lands in six pieces.
TEST_F(BattleHeaderTest, EachBannerCallsBackOnceWhenItsLastLetterHasLandedAndItHasGone)
{
    struct Case
    {
        std::string name;
        std::function<void(BattleUI&, Callback<>)> show;
        std::string text;
        // When the callback is due, counted from the start: a base of 2000 or 2500 ms and 50 ms
        // for each letter after the first. "Cat fight!" has nine letters, so 2000 + 8 * 50 = 2400.
        int millis;
        double size;
    };
    const std::vector<Case> cases{
        {"fight", [](BattleUI& ui, Callback<> then) { ui.ShowCatFightTF(std::move(then)); }, "Cat fight!",
         2000 + 8 * 50, 16},
        {"wave", [](BattleUI& ui, Callback<> then) { ui.ShowWaveTF("12", std::move(then)); }, "Wave 12", 2000 + 5 * 50,
         16},
        {"victory", [](BattleUI& ui, Callback<> then) { ui.ShowVictoryTF(std::move(then)); }, "Victory!", 2500 + 7 * 50,
         54},
        {"defeat", [](BattleUI& ui, Callback<> then) { ui.ShowDefeatTF(std::move(then)); }, "Defeat", 2000 + 5 * 50,
         54},
    };
    StartPlayerFight();
    Build();
    // One header serves all four banners, so each has to leave the strip as it found it, or the
    // next count of 2 fails.
    for (const Case& banner : cases) {
        SCOPED_TRACE(banner.name);
        banner.show(*header, Landed());
        ASSERT_EQ(header->ChildCount(), 2U);
        EXPECT_EQ(Banner().Text(), banner.text);
        EXPECT_EQ(Cast<TextField>(Banner().ChildAt(0)).Format().size, banner.size);
        EXPECT_GE(Banner().Y(), 120);
        Host().Wait(banner.millis / 2);
        Shot("battle-banner-" + banner.name);
        // Stops 1 ms short of the due time. For 2250 that is 1125 + 1124 with the trail still
        // empty, and one more millisecond brings the callback.
        Host().Wait(banner.millis - banner.millis / 2 - 1);
        EXPECT_EQ(Trail(), "");
        Host().Wait(1);
        EXPECT_EQ(Trail(), "landed with 1");
        // Reading the trail has emptied it, so a second callback would show up here.
        Host().Wait(5000);
        EXPECT_EQ(Trail(), "");
    }
}

TEST_F(BattleHeaderTest, ABannerTakenOffWithTheStripCallsNobody)
{
    StartPlayerFight();
    Build();
    header->ShowCatFightTF(Landed());
    // Well inside the 2400 ms of this banner, so it is cut off under way.
    Host().Wait(1000);
    header->RemoveAll();
    EXPECT_EQ(header->ChildCount(), 0U);
    Host().Wait(5000);
    EXPECT_EQ(Trail(), "");
}

// Lower numbers are better ranks; cops carry -1, which is no rank at all.
TEST_F(BattleHeaderTest, BeatingABetterRankedFighterShowsTheRankUpUnderTheVictory)
{
    struct Case
    {
        double tomRank;
        double rexRank;
        std::string rankUp; ///< Empty when there is none.
    };
    // The rank shown is the beaten fighter's without its fraction: 1.2 gives 1. Rank 30 has no
    // title, which leaves the second line empty but keeps the line break. An equal or a higher
    // number brings nothing, and neither does 0, although it is lower than 9.
    for (const Case& fight : std::vector<Case>{{9, 5, "You rise to rank 5\nUnderboss"},
                                               {9.7, 1.2, "You rise to rank 1\nBosswick"},
                                               {40, 30, "You rise to rank 30\n"},
                                               {9, 9, ""},
                                               {9, 12, ""},
                                               {9, 0, ""}}) {
        SCOPED_TRACE(std::to_string(fight.tomRank) + " beats " + std::to_string(fight.rexRank));
        StartPlayerFight(fight.tomRank, fight.rexRank);
        Build();
        header->ShowVictoryTFWithRankTF(Landed());
        EXPECT_EQ(Banner().Text(), "Victory!");
        if (fight.rankUp.empty()) {
            EXPECT_EQ(header->ChildCount(), 2U);
            EXPECT_EQ(Sounds(), "");
        } else {
            ASSERT_EQ(header->ChildCount(), 3U);
            EXPECT_EQ(Banner(1).Text(), fight.rankUp);
            // The victory's letters have size 54, so the rank-up starts below their line.
            EXPECT_GT(Banner(1).Y(), Banner().Y() + 54);
            EXPECT_EQ(Sounds(), "CollectShiny");
        }
        // Both branches wait 2850 ms, the 2500 + 7 * 50 after which "Victory!" calls back; the
        // first one stops halfway for a picture.
        if (fight.tomRank == 9 && fight.rexRank == 5) {
            Host().Wait(1500);
            Shot("battle-banner-rank-up");
            Host().Wait(1350);
        } else {
            Host().Wait(2850);
        }
        // The victory's callback waits for nothing but the victory.
        EXPECT_EQ(Trail(), fight.rankUp.empty() ? "landed with 1" : "landed with 2");
        // The rank-up outlasts the victory, then leaves by itself without a callback.
        Host().Wait(5000);
        EXPECT_EQ(header->ChildCount(), 1U);
        EXPECT_EQ(Trail(), "");
        // The next case starts a new fight and overwrites the header, so this one has to leave the
        // stage first.
        Close();
    }

    StartCopFight();
    Build();
    header->ShowVictoryTFWithRankTF(Landed());
    EXPECT_EQ(header->ChildCount(), 2U);
    EXPECT_EQ(Sounds(), "");
    Host().Wait(2850);
    EXPECT_EQ(Trail(), "landed with 1");
}

} // namespace

namespace {

/// A real fight of a new player, set up by the stand-in, as both battle screens lay out their header and bar.
struct BattleHeaderOnTheStandInTest : StandInGameTest
{
    // Both parts can be null when an ASSERT has stopped the test early. As a destructor of the
    // derived class this runs before that of StandInGameTest.
    ~BattleHeaderOnTheStandInTest() override
    {
        for (Sprite* part : {static_cast<Sprite*>(header.Get()), static_cast<Sprite*>(bar.Get())})
            if (part)
                part->RemoveFromParent();
        if (header)
            header->RemoveAll();
        if (bar)
            bar->RemoveAll();
        BattleManager::Instance().RemoveAllSquadMembers();
        BattleManager::Instance().RemoveAllDefenders();
    }

    Ref<BattleUI> header;
    Ref<AbilitesUI> bar;
};

TEST_F(BattleHeaderOnTheStandInTest, TheRealTextsStayInsideTheHeaderAndTheBarInsideItsRoom)
{
    LoadGame();
    const std::string opponent = OpponentsManager::Instance().OpponentsArray().front()->ID();
    BattleManager& battle = BattleManager::Instance();
    battle.GetBattleData(std::string(PLAYER), opponent, Note("ready"), Note("failed"));
    Host().Wait(0);
    ASSERT_EQ(Trail(), "ready");

    AddBox(TheStage(), {0, 0, 960, 640}, 0x3a3550);
    header = TheStage().AddChild(New<BattleUI>(battle.Attacker(), battle.Defender()));
    bar = TheStage().AddChild(New<AbilitesUI>(nullptr));
    // Centres the bar in the lowest 90 of the 640 high stage. A bar 70 high would stand at 550 +
    // 10 = 560.
    bar->SetPosition((960 - bar->Width()) / 2, 640 - 90 + (90 - bar->Height()) / 2);
    EXPECT_EQ(header->Bounds(), (Rect{0, 0, 960, 120}));
    EXPECT_LE(bar->Bounds().width, 960);
    EXPECT_LE(bar->Bounds().height, 90);

    const Sprite& strip = Cast<Sprite>(header->ChildAt(0));
    for (const std::string_view side : {"attackerUIHolder", "DefenderUIHolder"}) {
        SCOPED_TRACE(side);
        const Sprite& panel = strip.Child(side);
        for (const std::string_view name : {"nameTf", "rankTf"}) {
            const TextField& field = panel.Field(name);
            // The text may take up 300, and its field has to stay within the panel's half of the
            // strip, 480 of 960.
            EXPECT_LE(field.TextWidth(), 300) << field.Text();
            EXPECT_GE(field.BoundsIn(panel).x, 0);
            EXPECT_LE(field.BoundsIn(panel).Right(), 480);
        }
    }
    EXPECT_EQ(strip.Child("attackerUIHolder").Field("nameTf").Format().size, 20);

    // A null callback is accepted. The waits of 1200 and 3000 ms have to outlast this banner,
    // because the size check below takes child 1 to be the victory.
    header->ShowCatFightTF(nullptr);
    Host().Wait(1200);
    Shot("battle-standin-fight");
    Host().Wait(3000);
    header->ShowVictoryTF(nullptr);
    EXPECT_EQ(Cast<TextField>(Cast<Sprite>(header->ChildAt(1)).ChildAt(0)).Format().size, 54);
    Host().Wait(1400);
    Shot("battle-standin-victory");
    Host().Wait(3000);
}

} // namespace
