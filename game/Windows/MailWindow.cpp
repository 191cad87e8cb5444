#include "game/Windows/MailWindow.h"

namespace BosswickCom {

MailWindow::MailWindow() {}

} // namespace BosswickCom
