/*
 * Turns a class name into its guard text, so "MailManager" gives "MailManager.getInstance()".
 */
#include "game/Managers/GameManager.h"

namespace BosswickCom {

std::string GuardAccessor(std::string_view className)
{
    return std::string(className) + ".getInstance()";
}

} // namespace BosswickCom
