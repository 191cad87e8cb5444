/*
 * Turns what the page's script has gathered since the last frame into the game's input, and passes
 * the game's wishes about full screen, cursor and typing back to it. `TakeInput` does the main
 * work: one JSON text brings the canvas's size, whether the page is hidden, and the events. It
 * must run before `Screen` has a surface to give, because the surface is made there and replaced
 * at each change of size.
 */
#include "hosts/Web/BrowserWindow.h"

#include "hosts/Web/Browser.h"
#include "hosts/Web/CanvasGraphics.h"
#include "platform/Data/Json.h"

extern "C"
{
    char* bosswick_window_take_input();
    void bosswick_window_set_full_screen(bool isFullScreen);
    void bosswick_window_set_cursor(const char* cursor);
    void bosswick_window_set_typing(bool isTyping);
}

namespace Hosts {

using namespace Platform;

namespace {

std::optional<Key> KeyNamed(const std::string& name)
{
    static const std::map<std::string, Key, std::less<>> KEYS{
        {"Enter", Key::Enter},         {"Escape", Key::Escape},  {"Tab", Key::Tab},
        {"Backspace", Key::Backspace}, {"Delete", Key::Delete},  {"ArrowLeft", Key::Left},
        {"ArrowRight", Key::Right},    {"Home", Key::LineStart}, {"End", Key::LineEnd},
        {"SelectAll", Key::SelectAll},
    };
    const auto found = KEYS.find(name);
    // A key outside the table gives nothing, and `TakeInput` then drops its event.
    return found == KEYS.end() ? std::nullopt : std::optional(found->second);
}

} // namespace

Surface* BrowserWindow::Screen()
{
    // The surface is kept while the page is hidden, so it can be given again at once when the page
    // shows.
    return _isHidden ? nullptr : _screen.get();
}

void BrowserWindow::SetFullScreen(bool isFullScreen)
{
    bosswick_window_set_full_screen(isFullScreen);
}

void BrowserWindow::SetCursor(Cursor cursor)
{
    bosswick_window_set_cursor(cursor == Cursor::Hand ? "pointer" : cursor == Cursor::Text ? "text" : "default");
}

void BrowserWindow::SetTyping(bool isTyping)
{
    bosswick_window_set_typing(isTyping);
}

std::vector<Input::Any> BrowserWindow::TakeInput()
{
    // {"width", "height", "isHidden", "events": [{"type", ...}]}, the size in the display's pixels.
    const Value news = Json::Parse(Browser::TakeText(bosswick_window_take_input()));
    // Each side is at least 1: a canvas reported as 0 by 600 is taken as 1 by 600.
    const PixelSize size{std::max(news["width"].ToInteger(), 1), std::max(news["height"].ToInteger(), 1)};
    // The test for a missing screen matters on the first call, when a reported size of 1 by 1
    // would equal the initial `_size`.
    if (!_screen || size != _size) {
        // The old one must let go of the page's canvas before the new one takes it.
        _screen.reset();
        // `_size` is set in the same step, so that `Size` agrees with the new surface.
        _screen = _graphics.WrapScreen(_size = size);
    }
    _isHidden = news["isHidden"].IsTrue();

    std::vector<Input::Any> inputs;
    // Inputs keep the order of the events, and an event of an unknown type adds nothing.
    for (const Value& event : news["events"].AsList()) {
        const std::string type = event["type"].ToText();
        if (type == "move")
            inputs.emplace_back(Input::PointerMove{{event["x"].ToNumber(), event["y"].ToNumber()}});
        else if (type == "down")
            inputs.emplace_back(Input::PointerDown());
        else if (type == "up")
            inputs.emplace_back(Input::PointerUp());
        else if (type == "leave")
            inputs.emplace_back(Input::PointerLeave());
        else if (type == "text")
            inputs.emplace_back(Input::Text{event["text"].ToText()});
        else if (type == "activate")
            inputs.emplace_back(Input::Activate());
        else if (type == "deactivate")
            inputs.emplace_back(Input::Deactivate());
        else if (const auto key = type == "key" ? KeyNamed(event["key"].ToText()) : std::nullopt)
            inputs.emplace_back(Input::KeyDown{*key, event["shift"].IsTrue()});
    }
    return inputs;
}

} // namespace Hosts
