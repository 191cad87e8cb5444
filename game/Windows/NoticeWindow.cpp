/*
 * Shows one message in a panel that the player dismisses with its close button.
 */
#include "game/Windows/NoticeWindow.h"

#include "game/UI/Look.h"

namespace BosswickCom {

NoticeWindow::NoticeWindow(const TextAsset& message) : _panel(AddPanel("NoticeScreen"))
{
    ShowMessage(_panel->Field("tf"), message);
    WireClose(_panel->Child("closeBtn"));
}

} // namespace BosswickCom
