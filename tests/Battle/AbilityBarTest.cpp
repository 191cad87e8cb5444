/*
 * Drives the ability bar in a running fight by clicking at points on the stage, and reads back
 * which ability it reported and which countdowns it shows. The fixture starts the fight, puts the
 * bar over a plain ground and writes each choice to the trail. Time moves with Host().Wait, so the
 * countdowns can be compared to the second.
 */
#include "BattleFixture.h"

#include "engine/DisplayObjects/SpriteAsButton.h"
#include "game/Managers/AbilitiesManager.h"
#include "game/Managers/BattleManager.h"
#include "game/UI/AbilitesUI.h"
#include "platform/Display/Stage.h"

namespace {

using namespace BosswickCom;
using namespace Tests;

/// The player is at level 12: the rapid fire (10 s), fireball (90 s) and grenade (30 s) are free, the power-up,
/// shield and air strike locked at 15, 20 and 100.
struct AbilityBarTest : BattleFixture
{
    static constexpr Point BAR{260, 556};

    AbilityBarTest()
    {
        StartPlayerFight();
        AddGround();
        bar = TheStage().AddChild(New<AbilitesUI>(
            AbilitesUI::Clicked::Unowned([this](const Ref<Ability>& ability) { Write("chose " + ability->ID()); })));
        bar->SetPosition(BAR.x, BAR.y);
    }

    ~AbilityBarTest() override
    {
        // The bar calls back into this fixture, so it goes first. The managers are shared
        // instances, and fighters left in them would still be there in the next test.
        bar->RemoveAll();
        bar->RemoveFromParent();
        BattleManager::Instance().RemoveAllSquadMembers();
        BattleManager::Instance().RemoveAllDefenders();
    }

    /// The middle of the button of ability 1 to 6.
    static Point Button(int id) { return {BAR.x + 10 + 71 * (id - 1) + 32, BAR.y + 10 + 32}; }
    // Button 2, for example, is clicked at x 260 + 10 + 71 + 32 = 373 and y 556 + 10 + 32 = 598.
    void Click(int id) { ClickOn(std::to_string(Button(id).x) + "," + std::to_string(Button(id).y)); }

    /// The countdowns on the buttons, such as "1:08 2:90", by ability.
    std::string Overlays() const
    {
        // Sorted by ability, so the order of the children on the panel does not matter.
        std::map<int, std::string> shown;
        const Sprite& panel = Cast<Sprite>(bar->ChildAt(0));
        for (const Ref<DisplayObject>& child : panel.Children())
            if (const auto* overlay = dynamic_cast<const Clip*>(child.Get()); overlay && overlay->FindChild("tf")) {
                EXPECT_DOUBLE_EQ(overlay->Alpha(), 0.8);
                // Turns the position back into the ability: an overlay at x 81 gives 71 / 71 + 1 =
                // 2.
                shown[static_cast<int>(overlay->X() - 10) / 71 + 1] = overlay->Field("tf").Text();
            }
        std::string text;
        for (const auto& [id, seconds] : shown)
            text += (text.empty() ? "" : " ") + std::to_string(id) + ":" + seconds;
        return text;
    }

    static std::optional<Date> CooldownDate(const std::string& id)
    {
        return AbilitiesManager::Instance().GetAbility(id)->CooldownDate();
    }

    BattleMember& Player() { return *BattleManager::Instance().Attacker(); }

    Ref<AbilitesUI> bar;
};

TEST_F(AbilityBarTest, LockedAbilitiesShowTheirLevelAndNeverAnswer)
{
    for (const std::string_view level : {"\"Lv. 15\"", "\"Lv. 20\"", "\"Lv. 100\""})
        EXPECT_TRUE(Shows(level)) << level;
    EXPECT_FALSE(Shows("\"Lv. 12\""));
    // The clicks on the three locked buttons must neither report a choice nor start a countdown.
    for (int id = 4; id <= 6; ++id)
        Click(id);
    EXPECT_EQ(Trail(), "");
    EXPECT_EQ(Overlays(), "");
}

TEST_F(AbilityBarTest, TheChosenAbilityCoolsDownOnItsOwnAndTheOthersShareEightSeconds)
{
    // Taken before the click and compared exactly below, which works because the clock does not
    // move on during a click.
    const Date clicked = Date::Now();
    Click(2);
    EXPECT_EQ(Trail(), "chose 2");
    // The chosen fireball starts its own 90 seconds, while the other two unlocked abilities get
    // the shared eight. The locked ones show nothing.
    EXPECT_EQ(Overlays(), "1:08 2:90 3:08");
    EXPECT_EQ(CooldownDate("1"), clicked + 8000);
    EXPECT_EQ(CooldownDate("3"), clicked + 8000);
    // Only the shared cooldown sets a date. The chosen ability has a countdown on its button but
    // no date here.
    EXPECT_EQ(CooldownDate("2"), std::nullopt);
    EXPECT_EQ(CooldownDate("4"), std::nullopt);
    Shot("ability-bar-cooling");

    // A button under its countdown takes no click.
    Click(1);
    EXPECT_EQ(Trail(), "");
    Host().Wait(1000);
    EXPECT_EQ(Overlays(), "1:07 2:89 3:07");
    Host().Wait(7000);
    // Eight seconds after the click the shared countdown reads 00 and is still there; it goes with
    // the next second.
    EXPECT_EQ(Overlays(), "1:00 2:82 3:00");
    Host().Wait(1000);
    EXPECT_EQ(Overlays(), "2:81");

    // The fireball keeps its own countdown while the others cool down again.
    Click(1);
    EXPECT_EQ(Trail(), "chose 1");
    // Ability 1 starts its own ten seconds and the grenade gets the shared eight. The fireball,
    // with 81 left, is not cut down to eight.
    EXPECT_EQ(Overlays(), "1:10 2:81 3:08");
    Host().Wait(72000);
    // 81 - 72 = 9 seconds are left, and both shorter countdowns have run out long ago.
    EXPECT_EQ(Overlays(), "2:09");
    Host().Wait(9000);
    EXPECT_EQ(Overlays(), "2:00");
    Host().Wait(1000);
    EXPECT_EQ(Overlays(), "");
    Click(2);
    EXPECT_EQ(Trail(), "chose 2");
}

TEST_F(AbilityBarTest, AClickIsIgnoredWhileThePlayerCannotAct)
{
    // Each case puts the fight into a state in which clicks must be ignored, and then undoes it so
    // that the next case starts from a fight that goes on.
    struct Case
    {
        std::string name;
        std::function<void(BattleMember& player)> block;
        std::function<void(BattleMember& player)> free;
    };
    const std::vector<Case> cases{
        {"dead", [](BattleMember& player) { player.IsDead(true); }, [](BattleMember& player) { player.IsDead(false); }},
        {"busy", [](BattleMember& player) { player.ActiveAbility(AbilitiesManager::Instance().GetAbility("1")); },
         [](BattleMember& player) { player.ActiveAbility(nullptr); }},
        {"won",
         [](BattleMember&) {
             // With every defender dead the fight is over, although the player could still act.
             for (const Ref<BattleMember>& defender : BattleManager::Instance().DefenderSquad())
                 defender->IsDead(true);
         },
         [](BattleMember&) {
             for (const Ref<BattleMember>& defender : BattleManager::Instance().DefenderSquad())
                 defender->IsDead(false);
         }},
    };
    for (const Case& state : cases) {
        SCOPED_TRACE(state.name);
        state.block(Player());
        Click(3);
        EXPECT_EQ(Trail(), "");
        EXPECT_EQ(Overlays(), "");
        // An ignored click must not start the shared cooldown on the other abilities either.
        EXPECT_EQ(CooldownDate("1"), std::nullopt);
        state.free(Player());
    }
    // Shows that the states above held the clicks back, and not a button that no longer works.
    Click(3);
    EXPECT_EQ(Trail(), "chose 3");
}

TEST_F(AbilityBarTest, StopAllEndsEveryCountdownAndLeavesNoButtonAnswering)
{
    Click(1);
    EXPECT_EQ(Trail(), "chose 1");
    bar->StopAll();
    EXPECT_EQ(Overlays(), "");
    EXPECT_EQ(CooldownDate("2"), std::nullopt);
    EXPECT_EQ(CooldownDate("3"), std::nullopt);
    for (int id = 1; id <= 3; ++id)
        Click(id);
    // Longer than the 10 and 8 seconds that were running, so a timer that went on after the stop
    // would have shown itself.
    Host().Wait(20000);
    EXPECT_EQ(Trail(), "");
    EXPECT_EQ(Overlays(), "");
}

TEST_F(AbilityBarTest, AButtonGlowsWhileThePointerIsOverIt)
{
    const Sprite& panel = Cast<Sprite>(bar->ChildAt(0));
    // Finds the button by the point it covers, and takes any filter on it as the glow.
    const auto glows = [&](int id) {
        for (const Ref<DisplayObject>& child : panel.Children())
            if (dynamic_cast<const SpriteAsButton*>(child.Get()) && child->BoundsIn(TheStage()).Contains(Button(id)))
                return !child->Filters().empty();
        return false;
    };
    Host().Hover(Button(2));
    Host().Wait(20);
    EXPECT_TRUE(glows(2));
    EXPECT_FALSE(glows(1));
    // Going straight from one button to the next must take the glow off the first as well as light
    // the second.
    Host().Hover(Button(1));
    Host().Wait(20);
    EXPECT_FALSE(glows(2));
    EXPECT_TRUE(glows(1));
}

} // namespace
