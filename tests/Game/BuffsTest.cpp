/*
 * Checks how buffs on a fighter are chosen, timed out and removed, together with the shield clip
 * that a defence buff holds on the fighter's body. The fixture builds fighters and buffs, hands
 * them to the one shared BuffsManager and moves time on with Host().Wait. Because that manager is
 * shared, a test that would leave a long buff running ends with RemoveAllBuffs.
 */
#include "tests/Support/RunTest.h"

#include "game/Managers/BuffsManager.h"
#include "platform/Clips/Clip.h"

namespace {

using namespace BosswickCom;
using namespace Tests;

struct BuffsTest : RunTest
{
    BuffsManager& Buffs() { return BuffsManager::Instance(); }

    static Ref<BattleMember> Fighter()
    {
        return New<BattleMember>("100001", nullptr, 12, 80, 100, 14.5, 96, 40, 0, New<AnimatedMC>("BattleCat"),
                                 New<Sprite>(), std::vector<Ref<Ability>>{});
    }

    /// Ends after that many whole seconds, and one more, as a countdown does.
    static Ref<Buff> AttackBuff(double factor, Millis lasts)
    {
        // The end is an absolute time fixed at this call, so a negative length gives a buff whose
        // end has already passed.
        return New<Buff>(factor, 0, std::string(BuffsManager::ATTACK_TYPE), Platform::Date::Now() + lasts);
    }

    /// A shield on the fighter's body, as the shield ability puts one there.
    static Ref<Buff> Shield(BattleMember& fighter, double addend, Millis lasts)
    {
        // The clip is a child of the body before the buff exists, so the fighter must still have
        // its BattleMc here.
        const Ref<Clip> shield = fighter.BattleMc()->AddChild(Clip::Create("Shield"));
        return New<Buff>(0, addend, std::string(BuffsManager::DEFENSE_TYPE), Platform::Date::Now() + lasts, shield);
    }

    double AttackFactor(const BattleMember& fighter)
    {
        const Ref<Buff> buff = Buffs().getBuff(fighter, BuffsManager::ATTACK_TYPE);
        // 1 is the neutral factor and stands for no running attack buff, so tests use other
        // factors to tell the two apart.
        return buff ? buff->Attack() : 1;
    }
};

TEST_F(BuffsTest, TheNewestRunningBuffOfATypeCounts)
{
    const Ref<BattleMember> fighter = Fighter();
    EXPECT_FALSE(Buffs().getBuff(*fighter, BuffsManager::ATTACK_TYPE));
    EXPECT_FALSE(Buffs().getBuff(*fighter, BuffsManager::DEFENSE_TYPE));

    Buffs().addBuff(fighter, AttackBuff(1.5, 10'000));
    Buffs().addBuff(fighter, AttackBuff(2, 3'000));
    Buffs().addBuff(fighter, Shield(*fighter, 7, 20'000));
    EXPECT_EQ(AttackFactor(*fighter), 2);
    EXPECT_EQ(Buffs().getBuff(*fighter, BuffsManager::DEFENSE_TYPE)->Defense(), 7);

    // The second ends first, a second after its countdown reaches zero; the first then counts again.
    Host().Wait(3'500);
    EXPECT_EQ(AttackFactor(*fighter), 2);
    Host().Wait(1'000);
    EXPECT_EQ(AttackFactor(*fighter), 1.5);
    // This makes 11.5 seconds in all: the 10 second buff went at 11, while the 20 second shield
    // still runs.
    Host().Wait(7'000);
    EXPECT_EQ(AttackFactor(*fighter), 1);
    EXPECT_TRUE(Buffs().getBuff(*fighter, BuffsManager::DEFENSE_TYPE));
    Buffs().RemoveAllBuffs();
}

TEST_F(BuffsTest, ABuffThatEndedBeforeItStartedGoesAtTheFirstTick)
{
    const Ref<BattleMember> fighter = Fighter();
    const Ref<Buff> buff = AttackBuff(2, -5'000);
    Buffs().addBuff(fighter, buff);
    // addBuff takes even an expired buff, and it counts until the first tick, one second later,
    // removes it.
    EXPECT_EQ(AttackFactor(*fighter), 2);
    Host().Wait(1'000);
    EXPECT_EQ(AttackFactor(*fighter), 1);
    EXPECT_FALSE(buff->BuffDuration());
}

TEST_F(BuffsTest, AShieldLeavesTheBodyHoweverItsBuffEnds)
{
    const Ref<BattleMember> fighter = Fighter();
    // Naming std::function gives the three lambdas one type, without which the list could not be
    // deduced. The 3 second wait outlasts the shield, which goes after 1 + 1 seconds.
    const auto endings = {
        std::function<void()>([&] { Host().Wait(3'000); }),
        std::function<void()>([&] { Buffs().RemoveMemberBuffs(*fighter); }),
        std::function<void()>([&] { Buffs().RemoveAllBuffs(); }),
    };
    for (const auto& end : endings) {
        const Ref<Buff> shield = Shield(*fighter, 5, 1'000);
        // Kept apart from the buff, which drops its own reference when it ends.
        const Ref<DisplayObject> picture = shield->BuffDisplayObject();
        Buffs().addBuff(fighter, shield);
        ASSERT_TRUE(fighter->BattleMc()->Contains(*picture));
        end();
        EXPECT_FALSE(fighter->BattleMc()->Contains(*picture));
        EXPECT_FALSE(shield->BuffDisplayObject());
        EXPECT_FALSE(shield->BuffDuration());
        EXPECT_FALSE(Buffs().getBuff(*fighter, BuffsManager::DEFENSE_TYPE));
    }
}

TEST_F(BuffsTest, RemovingBuffsStopsTheirCountdownsAndSparesOtherFighters)
{
    const Ref<BattleMember> fighter = Fighter();
    const Ref<BattleMember> other = Fighter();
    // Removing from a fighter that has no buffs must do no harm.
    Buffs().RemoveMemberBuffs(*fighter);

    const Ref<Buff> buff = AttackBuff(2, 2'000);
    Buffs().addBuff(fighter, buff);
    Buffs().addBuff(other, AttackBuff(3, 60'000));
    // Taken before the removal, since the buff lets go of its countdown then and a late completion
    // could not be heard otherwise.
    const Ref<CountDownDateTimer> countdown = buff->BuffDuration();
    countdown->AddListener(Events::COMPLETE, Hear("complete"));
    Buffs().RemoveMemberBuffs(*fighter);
    EXPECT_EQ(AttackFactor(*fighter), 1);
    // Both fighters are built from equal arguments, so buffs have to be told apart by fighter
    // object, not by a value such as "100001".
    EXPECT_EQ(AttackFactor(*other), 3);
    Host().Wait(5'000);
    EXPECT_EQ(Trail(), "");

    Buffs().RemoveAllBuffs();
    EXPECT_EQ(AttackFactor(*other), 1);
}

TEST_F(BuffsTest, ABuffOfAFighterWhoseBodyIsGoneStillEnds)
{
    const Ref<BattleMember> fighter = Fighter();
    const Ref<AnimatedMC> body = fighter->BattleMc();
    const Ref<Buff> shield = Shield(*fighter, 5, 1'000);
    Buffs().addBuff(fighter, shield);
    // The body goes while the shield is still running, so the buff's end finds no BattleMc to take
    // the picture from and must still release it.
    body->destroy();
    fighter->BattleMc(nullptr);
    Host().Wait(3'000);
    EXPECT_FALSE(shield->BuffDisplayObject());
    EXPECT_FALSE(Buffs().getBuff(*fighter, BuffsManager::DEFENSE_TYPE));
}

} // namespace
