#include "game/UI/BattleUI.h"

namespace BosswickCom {

BattleUI::BattleUI(Ref<BattleMember> attacker, Ref<BattleMember> defender)
    : _attacker(std::move(attacker)), _defender(std::move(defender))
{}

void BattleUI::updateAttackerHeader() {}
void BattleUI::updateDefenderHeader() {}
void BattleUI::UpdateDefnderHeaderInfo() {}
void BattleUI::Defender(Ref<BattleMember> defender)
{
    _defender = std::move(defender);
}
void BattleUI::ShowCatFightTF(Callback<>) {}
void BattleUI::ShowWaveTF(const std::string&, Callback<>) {}
void BattleUI::ShowVictoryTF(Callback<>) {}
void BattleUI::ShowVictoryTFWithRankTF(Callback<>) {}
void BattleUI::ShowDefeatTF(Callback<>) {}
void BattleUI::RemoveAll() {}

} // namespace BosswickCom
