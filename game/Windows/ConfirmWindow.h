#pragma once

#include "engine/DisplayObjects/SpriteAsButton.h"
#include "engine/Managers/LocaleManager/TextAsset.h"
#include "game/Windows/Window.h"
#include "platform/Data/Value.h"

namespace BosswickCom {

/// The parameters of the server action that a window guards, which it hands back to its opener.
using Payload = Record;
using PayloadCallback = Callback<const Payload&>;

/// A message and a button labelled "ConfirmText", which hands the payload back once and closes the window. Closing it
/// cancels without a word.
class ConfirmWindow : public Window
{
public:
    ConfirmWindow(const TextAsset& message, Payload payload, PayloadCallback callback);

private:
    void Confirm();

    Ref<Clip> _panel;
    Ref<SpriteAsButton> _confirm;
    Payload _payload;
    PayloadCallback _callback;
};

} // namespace BosswickCom
