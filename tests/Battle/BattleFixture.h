#pragma once

#include "game/Objects/BattleMember.h"
#include "tests/Support/CannedGameTest.h"

namespace Tests {

/// A player fight set up from replies written here: the player Tom (100001) and a squaddie against Rex (200002) and
/// a henchman, with the texts, rank bands, cats and abilities that the battle's header and ability bar show.
/// The bands: 1 "Bosswick", 2 to 10 "Underboss", 11 to 25 "Consigliere".
class BattleFixture : public CannedGameTest
{
protected:
    BattleFixture();

    /// With Tom and Rex at these ranks and healths, out of 120.
    void StartPlayerFight(double tomRank = 9, double rexRank = 5, std::uint32_t tomHealth = 120,
                          std::uint32_t rexHealth = 120, const std::string& rexName = "Rex");
    /// Against three cops, who carry no rank.
    void StartCopFight();

    /// A fighter of a gauntlet or raid, made as the battle's manager makes them, with the picture of a rat.
    static Platform::Ref<BosswickCom::BattleMember> Fighter(const std::string& name, double rank,
                                                            std::uint32_t health = 50, std::uint32_t maxHealth = 50);

    /// A dark ground over the stage, for pictures to be looked at.
    void AddGround();
};

} // namespace Tests
