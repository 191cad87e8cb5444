#include "game/Windows/CreditsWindow.h"

#include "engine/Helpers/FilterHelper.h"
#include "platform/Text/TextField.h"

namespace BosswickCom {

CreditsWindow::CreditsWindow() : _panel(AddPanel("CreditsScreen"))
{
    // The title's text is the panel's own; it gets only the glow of titles.
    FilterHelper::glowFilter(_panel->Child("nameHolder").Field("tf"), "00ccff");
    WireClose(_panel->Child("closeBtn"));
}

} // namespace BosswickCom
