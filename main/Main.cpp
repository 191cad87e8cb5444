#include "main/Main.h"

#include "platform/Clips/Clip.h"

namespace PurrweedBosswick {

Main::Main()
{
    AddChild(Platform::Clip::Create("BosswickBackground"));
}

} // namespace PurrweedBosswick
