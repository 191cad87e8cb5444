/*
 * Checks the arithmetic and the turn order of a fight without any screen: the blow that a roll
 * picks, damage and its cap, the computer's choice of ability, and the cycles of TurnQueue. Small
 * helpers make fighters, pets and buffs from the few numbers that matter to a rule. Buffs are kept
 * in the shared BuffsManager, so the test that adds them removes them again. Where chance decides,
 * a test draws 40 times and judges the set of outcomes.
 */
#include "tests/Support/RunTest.h"

#include "game/Audio/AudioConstants.h"
#include "game/Managers/BuffsManager.h"
#include "game/Screens/FightRules.h"
#include "game/Screens/TurnQueue.h"

#include <limits>

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

struct FightRulesTest : RunTest
{
    static Ref<BattleMember> Fighter(std::string id, double attack, double defense, std::uint32_t level = 1,
                                     Ref<BattlePet> pet = nullptr, std::uint32_t position = 0)
    {
        return New<BattleMember>(std::move(id), nullptr, level, 100, 100, attack, defense, 1, position, nullptr,
                                 nullptr, std::vector<Ref<Ability>>{}, nullptr, std::move(pet));
    }

    static Ref<BattlePet> Pet(double attack, double defense)
    {
        return New<BattlePet>("1", "PetCatText", attack, defense, 10, 30, 1);
    }

    static Ref<Buff> Boost(std::string_view type, double attack, double defense)
    {
        // Runs out a minute from now, long after the test, so that expiry plays no part in the
        // numbers.
        return New<Buff>(attack, defense, std::string(type), Platform::Date::Now() + 60'000);
    }

    static std::vector<std::string> Ids(const TurnQueue::Fighters& fighters)
    {
        std::vector<std::string> ids;
        for (const Ref<BattleMember>& fighter : fighters)
            ids.push_back(fighter->ID());
        return ids;
    }
};

TEST_F(FightRulesTest, TheRollPicksTheBlowAndItsSound)
{
    // Both ends of each band: 0 to 20 is a Punch, 21 to 40 a SpinKick, and so on in steps of 20 up
    // to 100.
    const std::pair<int, std::string_view> cases[] = {
        {0, "Punch"},     {20, "Punch"},     {21, "SpinKick"},  {40, "SpinKick"}, {41, "HighKick"},
        {60, "HighKick"}, {61, "RoundKick"}, {80, "RoundKick"}, {81, "UpperCut"}, {100, "UpperCut"}};
    for (const auto& [roll, label] : cases) {
        const FightRules::Move& move = FightRules::MoveFor(roll);
        EXPECT_EQ(move.start, label) << roll;
        EXPECT_EQ(move.end, std::string(label) + "End") << roll;
    }
    EXPECT_EQ(FightRules::MoveFor(20).sound, AudioConstants::COMBO_PUNCH);
    EXPECT_EQ(FightRules::MoveFor(81).sound, AudioConstants::UPPER_CUT);
}

TEST_F(FightRulesTest, DamageIsTheRawValueRoundedUpUntilItReachesTheCap)
{
    constexpr double INFINITE = std::numeric_limits<double>::infinity();
    // Raw value, cap, damage.
    const std::tuple<double, double, double> cases[] = {
        {12.2, 35, 13}, {12, 35, 12},      {34.01, 35, 35},  {35, 35, 35},
        {900, 35, 35},  {900, 30.5, 30.5}, {INFINITE, 7, 7}, {0, 0, 0},
    };
    // The cap itself is not rounded: 900 under a cap of 30.5 gives 30.5, while 34.01 is rounded up
    // to 35.
    for (const auto& [raw, cap, damage] : cases)
        EXPECT_EQ(FightRules::Capped(raw, cap), damage) << raw << " capped at " << cap;
    // In floating point 0 / 0 is not a number and would spoil the damage, so the quotient is set
    // to 0. 5 / 0 stays infinite, which Capped then turns into the cap.
    EXPECT_EQ(FightRules::Quotient(0, 0), 0);
    EXPECT_EQ(FightRules::Quotient(5, 0), INFINITE);
    EXPECT_EQ(FightRules::Quotient(5, 2), 2.5);
}

TEST_F(FightRulesTest, MeleeAndAbilityDamageFollowTheirFormulas)
{
    const Ref<BattleMember> dealer = Fighter("a", 10, 0, 2, Pet(5, 0));
    const Ref<BattleMember> target = Fighter("d", 0, 40, 1, Pet(0, 10));
    // Melee: (10 × 1 × 2 × 4 + 5) × 1.1 / (40 + 10) = 1.87, rounded up.
    EXPECT_EQ(FightRules::Damage(*dealer, *target, 1.1), 2);
    // Ability of strength 3: (10 × (3 + 2 × 2) × 4 + 5) × 1 / 50 = 5.7.
    const Ability ability("2", "FireBallText", 1, 3, 20);
    EXPECT_EQ(FightRules::AbilityDamage(*dealer, *target, ability, 1), 6);

    // A factor of 3 on the attack under the cap: 245 / 50; a shield of 50 on top of the defence: 245 / 100.
    BuffsManager::Instance().addBuff(dealer, Boost(BuffsManager::ATTACK_TYPE, 3, 0));
    // The buff takes the place of the factor 1 and leaves the pet's attack alone: 10 × 3 × 2 × 4 +
    // 5 = 245. Divided by 50 that is 4.9, so 5; with the shield 2.45, so 3. Both stay under the
    // cap of 10 + 5 = 15.
    EXPECT_EQ(FightRules::Damage(*dealer, *target, 1), 5);
    BuffsManager::Instance().addBuff(target, Boost(BuffsManager::DEFENSE_TYPE, 0, 50));
    EXPECT_EQ(FightRules::Damage(*dealer, *target, 1), 3);

    // No defence at all: the cap, attack and pet attack, whatever the buff.
    const Ref<BattleMember> bare = Fighter("b", 0, 0);
    EXPECT_EQ(FightRules::Damage(*dealer, *bare, 1.2), 15);
    EXPECT_EQ(FightRules::AbilityDamage(*dealer, *bare, ability, 1.2), 15);
    BuffsManager::Instance().RemoveAllBuffs();

    // Nothing over nothing harms nobody.
    EXPECT_EQ(FightRules::Damage(*Fighter("z", 0, 0), *bare, 1.2), 0);
}

TEST_F(FightRulesTest, ACycleHoldsEachLivingFighterOnce)
{
    const Ref<BattleMember> fallen = Fighter("a3", 1, 1);
    fallen->IsDead(true);
    const TurnQueue::Fighters attackers{Fighter("a1", 1, 1), Fighter("a2", 1, 1), fallen};
    // Given out of order, at positions 0, 2 and 1, so that the sorting checked below can be seen.
    TurnQueue::Fighters defenders{Fighter("d0", 1, 1, 1, nullptr, 0), Fighter("d2", 1, 1, 1, nullptr, 2),
                                  Fighter("d1", 1, 1, 1, nullptr, 1)};
    TurnQueue queue;
    std::set<std::vector<std::string>> orders;
    for (int cycle = 0; cycle < 40; ++cycle) {
        queue.NewCycle(attackers, defenders);
        EXPECT_THAT(Ids(queue.Turns()), UnorderedElementsAreArray({"a1", "a2", "d0", "d1", "d2"}));
        orders.insert(Ids(queue.Turns()));
        // Next shows who is to act without taking him out; Done does that, and the loop ends once
        // the cycle is empty.
        while (const Ref<BattleMember> next = queue.Next())
            queue.Done(*next);
    }
    // Five fighters can stand in 120 orders, so 40 fair draws practically cannot yield as few as
    // ten.
    EXPECT_GT(orders.size(), 10u) << "The order is drawn anew each cycle.";
    // NewCycle also sorts the caller's own list of defenders, from the highest position to the
    // lowest.
    EXPECT_THAT(Ids(defenders), ElementsAre("d2", "d1", "d0"));

    // A fighter killed before its turn leaves the cycle.
    queue.NewCycle(attackers, defenders);
    // After that sorting, index 1 is "d1".
    queue.Remove(*defenders[1]);
    EXPECT_THAT(Ids(queue.Turns()), UnorderedElementsAreArray({"a1", "a2", "d0", "d2"}));
}

TEST_F(FightRulesTest, TheClickedPlayerActsNextAlsoAfterItsOwnTurn)
{
    const Ref<BattleMember> player = Fighter("p", 1, 1);
    const TurnQueue::Fighters attackers{player, Fighter("a", 1, 1)};
    TurnQueue::Fighters defenders{Fighter("d", 1, 1)};
    TurnQueue queue;
    queue.NewCycle(attackers, defenders);
    // The player still has a turn in this cycle, so he is moved to the front and the count stays
    // at 3.
    queue.PutNext(player);
    EXPECT_EQ(queue.Next(), player);
    EXPECT_EQ(queue.Turns().size(), 3u);

    // Done leaves two in the cycle, and PutNext then adds the player anew, which makes three
    // again.
    queue.Done(*player);
    queue.PutNext(player);
    EXPECT_EQ(queue.Next(), player);
    EXPECT_EQ(queue.Turns().size(), 3u) << "It acts once more in this cycle.";
}

TEST_F(FightRulesTest, TheComputerPicksOnlyAmongReadyAbilities)
{
    const Ref<BattleMember> fighter = Fighter("c", 1, 1);
    const Platform::Date now = Platform::Date::Now();
    std::vector<Ref<Ability>> abilities;
    for (const char* id : {"1", "2", "3"})
        abilities.push_back(New<Ability>(id, "", 1, 1, 10));
    // Ability "1" is ready 1 ms too late, "3" exactly now, which counts as ready, and "2" has no
    // cooldown at all.
    abilities[0]->CooldownDate(now + 1);
    abilities[2]->CooldownDate(now);
    fighter->Abilities(abilities);
    std::set<std::string> picked;
    for (int pick = 0; pick < 40; ++pick)
        picked.insert(FightRules::ComputerChoice(*fighter, now)->ID());
    EXPECT_EQ(picked, (std::set<std::string>{"2", "3"}));

    abilities[1]->CooldownDate(now + 5);
    abilities[2]->CooldownDate(now + 5);
    EXPECT_FALSE(FightRules::ComputerChoice(*fighter, now)) << "With none ready it fights hand to hand.";
}

} // namespace
