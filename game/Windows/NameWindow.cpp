/*
 * Lets the player type a name, checks it with the server and passes it on through the payload.
 * Each edit strips forbidden characters at once, and the button or the Enter key starts the check.
 * While a reply is pending, `_loading` both covers the window and marks the request as under way,
 * and `_asked` holds the name in question. A free name goes to the callback and the window closes;
 * a taken name or a failed request leaves it open.
 */
#include "game/Windows/NameWindow.h"

#include "engine/Managers/DataBaseManager/DataBaseManager.h"
#include "game/LinkNames/LinkNames.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/Windows/NoticeWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Numbers.h"
#include "platform/Data/Texts.h"
#include "platform/Data/Utf8.h"
#include "platform/Display/Keyboard.h"
#include "platform/Text/TextEditor.h"

namespace BosswickCom {
namespace {

/// The text without the characters that a name may not hold, wherever they stand.
std::string WithoutForbidden(std::string_view text)
{
    // Works on code points, because narrowing one to `char` keeps just its low byte: without the
    // 0x80 test, U+0121 would turn into 0x21, the "!", and be struck out of a name that may hold
    // it.
    std::u32string kept = Utf8::Decode(text);
    std::erase_if(kept, [](char32_t character) {
        return character < 0x80 && NameWindow::FORBIDDEN.find(static_cast<char>(character)) != std::string_view::npos;
    });
    return Utf8::Encode(kept);
}

} // namespace

NameWindow::NameWindow(Payload payload, PayloadCallback callback)
    : _panel(AddPanel("NameScreen")), _payload(std::move(payload)), _callback(std::move(callback))
{
    SetLabel(_panel->Field("nameTextTf"), Text(Strings::ENTER_NAME_TEXT));
    Sprite& confirm = _panel->Child("confirmBtn");
    SetLabel(confirm.Field("tf"), Text(Strings::CONFIRM_TEXT));
    confirm.SetHandCursor(true);
    confirm.OnClick({this, &NameWindow::Confirm});

    TextField& input = Input();
    input.SetText("");
    input.SetEmbedsFonts(false);
    input.Editor().SetMaxLength(MAX_LENGTH);
    input.AddListener(Events::CHANGE, {this, &NameWindow::On_Changed});
    input.AddListener(Events::KEY_DOWN, {this, &NameWindow::On_Key});
    input.AddListener(Events::ADDED_TO_STAGE, {this, &NameWindow::On_Shown});

    WireClose(_panel->Child("closeBtn"));
}

TextField& NameWindow::Input() const
{
    return _panel->Field("nameInputTf");
}

void NameWindow::On_Shown(Event& event)
{
    // The player types at once.
    event.RemoveThisListener();
    Keyboard::Current().SetFocus(&Input());
}

void NameWindow::On_Changed()
{
    // The field is written back only when something was removed, so ordinary typing leaves it
    // alone.
    const std::string allowed = WithoutForbidden(Input().Text());
    if (allowed != Input().Text())
        Input().SetText(allowed);
}

void NameWindow::On_Key(const Event& event)
{
    if (event.As<KeyEvent>().key == Key::Enter)
        Confirm();
}

void NameWindow::Confirm()
{
    // The loading window covers the button, but not the keyboard.
    if (_loading)
        return;
    // Written back trimmed, so that the field shows exactly the name being asked about. Blanks
    // alone trim to nothing and send no request.
    const std::string name(Trim(Input().Text()));
    Input().SetText(name);
    if (name.empty())
        return;
    // Kept apart from the field, which the keyboard can still reach while the reply is pending.
    _asked = name;
    _loading = LoadingWindow::Cover(*this);
    DataBaseManager::Instance().UrlRequest(LinkNames::CHECK_DUPLICATE_NAME, {{"name", name}},
                                           {this, &NameWindow::NameChecked}, {this, &NameWindow::CheckFailed});
}

void NameWindow::NameChecked(const std::string& reply)
{
    Uncover();
    const std::string& name = _asked;
    // Only a reply that begins with the number 0 frees the name: anything else, or nothing, means taken.
    if (LeadingInteger(reply) != 0.0) {
        WindowManager::Instance().CreateWindow(*New<NoticeWindow>(Text(Strings::NAME_TAKEN_TEXT).Filled({name})));
        return;
    }
    _payload.Set("name", name);
    _callback(_payload);
    Close();
}

void NameWindow::CheckFailed(const std::string& /*error*/)
{
    // The player may try again.
    Uncover();
}

void NameWindow::Uncover()
{
    // Empties `_loading` before the removal, which lets `Confirm` run again; with no cover present
    // nothing happens.
    if (const Ref<LoadingWindow> loading = std::exchange(_loading, nullptr)) {
        RemoveChild(*loading);
        loading->Remove();
    }
}

} // namespace BosswickCom
