#include "game/UI/AbilitesUI.h"

namespace BosswickCom {

AbilitesUI::AbilitesUI(Clicked callback) : _btn_Callback(std::move(callback)) {}

void AbilitesUI::StopAll() {}
void AbilitesUI::RemoveAll() {}

} // namespace BosswickCom
