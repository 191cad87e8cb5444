#include "game/Screens/BattleScreen.h"

#include "game/Managers/BattleManager.h"
#include "game/Managers/BuffsManager.h"
#include "game/Managers/GauntletManager.h"
#include "game/Screens/GuantletScreen.h"
#include "game/Screens/OpponentsScreen.h"

namespace BosswickCom {

BattleScreen::BattleScreen() : _isGauntlet(BattleManager::Instance().Mode() == BattleManager::GAUNTLET_MODE)
{
    Build();
}

void BattleScreen::Open()
{
    Header().ShowCatFightTF({this, &BattleScreen::DoTurn});
}

void BattleScreen::DefendersBeaten()
{
    if (!_isGauntlet)
        Bar().StopAll();
    Victory();
}

void BattleScreen::Victory()
{
    if (!_isGauntlet) {
        BuffsManager::Instance().RemoveAllBuffs();
        return Header().ShowVictoryTFWithRankTF({this, &BattleScreen::GetBattleResults});
    }
    // Between two bosses the bar, its cooldowns and the survivors' buffs run on.
    if (!GauntletManager::Instance().BattleInfoArray().empty())
        return CleanUpField();
    EndGauntlet();
}

void BattleScreen::EndGauntlet()
{
    Bar().StopAll();
    BuffsManager::Instance().RemoveAllBuffs();
    Header().ShowVictoryTF({this, &BattleScreen::GetBattleResults});
}

Ref<AnimatedMC> BattleScreen::MakeCrew(const BattleMember& dead) const
{
    Ref<AnimatedMC> crew = New<AnimatedMC>(dead.BattleMc()->Name());
    DisplayObject& clip = *crew->DisplayObj();
    clip.SetScaleX(-1);
    clip.SetX(clip.X() + clip.Width());
    return crew;
}

void BattleScreen::SetupNextFight()
{
    BattleManager& battle = BattleManager::Instance();
    // A boss that cannot be brought on ends the gauntlet there, as the last one does.
    if (!battle.SetNextGauntletMember())
        return EndGauntlet();
    SetupDefenders();
    Header().Defender(battle.Defender());
    Header().UpdateDefnderHeaderInfo();
    Header().updateDefenderHeader();
    // The turns left over from the cycle come first; the new boss joins the next one.
    Header().ShowCatFightTF({this, &BattleScreen::DoTurn});
}

void BattleScreen::GetBattleResults()
{
    RequestResults("BattleResults");
    BattleManager::Instance().DoBattleResults(IsWon(), {this, &BattleScreen::ShowResults},
                                              {this, &BattleScreen::ResultsFailed});
}

ScreenChange::Switch BattleScreen::NextScreen() const
{
    return _isGauntlet ? &ScreenChange::RollOverTo<GuantletScreen> : &ScreenChange::RollOverTo<OpponentsScreen>;
}

} // namespace BosswickCom
