#pragma once

#include "game/Windows/ConfirmWindow.h"
#include "game/Windows/LoadingWindow.h"

namespace BosswickCom {

/// Asks for a character's name, for a new account and for a rename. Once the server says that the name is free, it
/// adds `name` to the payload and hands it back; closing it sends nothing.
///
/// A name has at most 15 characters, none of those in `FORBIDDEN`, and no blanks at either end.
class NameWindow : public Window
{
public:
    static constexpr std::size_t MAX_LENGTH = 15;
    static constexpr std::string_view FORBIDDEN = "!@#$%^&*\"',.~`()-+=;:<>?{}[]|/\\";

    NameWindow(Payload payload, PayloadCallback callback);

private:
    void On_Shown(Event& event);
    void On_Changed();
    void On_Key(const Event& event);
    void Confirm();
    void NameChecked(const std::string& reply);
    void CheckFailed(const std::string& error);
    void Uncover();

    TextField& Input() const;

    Ref<Clip> _panel;
    Payload _payload;
    PayloadCallback _callback;
    Ref<LoadingWindow> _loading; ///< While the server is asked,
    std::string _asked;          ///< about this name.
};

} // namespace BosswickCom
