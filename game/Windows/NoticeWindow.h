#pragma once

#include "engine/Managers/LocaleManager/TextAsset.h"
#include "game/Windows/Window.h"

namespace BosswickCom {

/// A message and a close button.
class NoticeWindow : public Window
{
public:
    /// A text without a format of its own leaves the panel's.
    explicit NoticeWindow(const TextAsset& message);

private:
    Ref<Clip> _panel;
};

} // namespace BosswickCom
