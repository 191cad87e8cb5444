/*
 * Shows the game's picture in an SDL window and turns SDL's events into the game's inputs. The
 * game draws on `_screen`, a surface in memory, and `Present` copies the changed parts of it onto
 * the window's own surface. `WaitForInput` sleeps, translates whatever is queued, and only then
 * lets `FitScreen` replace `_screen` if the window's pixel size has changed, so a pointer taken
 * from `Screen` must not be kept across that call. Repaints that the system asks for are noted in
 * `_isExposed` and done when `WaitForInput` is next called.
 */
#include "hosts/Desktop/SdlWindow.h"

#include "hosts/Native/Owned.h"
#include "platform/Core/Error.h"
#include "platform/Display/Stage.h"

#include <SDL.h>

#include <algorithm>

namespace Hosts {

using namespace Platform;

namespace {

constexpr int WIDTH = static_cast<int>(Stage::WIDTH);
constexpr int HEIGHT = static_cast<int>(Stage::HEIGHT);

// Called from the initializer of `_video`, because SDL picks its driver while the video subsystem
// starts and would not look at a driver hint set later.
SdlSubsystem StartVideo()
{
    // Left to itself, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    return SdlSubsystem(SDL_INIT_VIDEO);
}

// The tests run from special to general: the mobile Escape has to come before the table, which
// would give plain Escape. Keys that yield nothing here, such as letters, reach the game as
// SDL_TEXTINPUT events while typing is on.
std::optional<Input::Any> TranslateKey(const SDL_Keysym& key, bool isMobile)
{
    static const std::map<SDL_Keycode, Key> KEYS{
        {SDLK_RETURN, Key::Enter},     {SDLK_KP_ENTER, Key::Enter},      {SDLK_ESCAPE, Key::Escape},
        {SDLK_TAB, Key::Tab},          {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
        {SDLK_LEFT, Key::Left},        {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::LineStart},
        {SDLK_END, Key::LineEnd},      {SDLK_AC_BACK, Key::Back},        {SDLK_AC_HOME, Key::Home},
        {SDLK_AC_SEARCH, Key::Search}, {SDLK_MENU, Key::Menu},
    };
    if (key.mod & KMOD_CTRL && key.sym == SDLK_a)
        return Input::KeyDown{Key::SelectAll};
    if (key.mod & KMOD_CTRL && key.sym == SDLK_v)
        return Input::Text{Owned<char, SDL_free>(SDL_GetClipboardText()).get()};
    if (isMobile && key.sym == SDLK_ESCAPE)
        return Input::KeyDown{Key::Back};
    if (const auto known = KEYS.find(key.sym); known != KEYS.end())
        return Input::KeyDown{known->second, (key.mod & KMOD_SHIFT) != 0};
    return std::nullopt;
}

} // namespace

SdlWindow::SdlWindow(Graphics& graphics, bool isMobile) : _video(StartVideo()), _graphics(graphics), _isMobile(isMobile)
{
    if (!_video.IsStarted())
        throw Error("There is no display to open a window on.");
    // The picture is made in memory, so a graphics card only adds to the cost. Wayland has no other way.
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "wayland")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    SDL_Window* window = SDL_CreateWindow("Purrweed Bosswick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH,
                                          HEIGHT, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        throw Error(std::string("Could not open a window: ") + SDL_GetError());
    // `_video` is declared before `_window` and so is destroyed after it, which keeps SDL's video
    // running until the window is gone, also when a throw below ends the constructor.
    _window.reset(window, SDL_DestroyWindow);
    SDL_SetWindowMinimumSize(window, WIDTH / 4, HEIGHT / 4);
    SDL_StopTextInput();
    FitScreen();
    if (!_screen)
        throw Error(std::string("Could not draw in the window: ") + SDL_GetError());
}

Surface* SdlWindow::Screen()
{
    return SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED ? nullptr : _screen.get();
}

void SdlWindow::Present(std::span<const PixelRect> changed)
{
    SDL_Surface* target = SDL_GetWindowSurface(_window.get());
    if (!target)
        return;
    std::vector<SDL_Rect> rects;
    _screen->Edit([&](Pixels pixels) {
        const auto [width, height] = pixels.size;
        // This only wraps the pixels, so it must not outlive the edit. Each pixel takes 4 bytes,
        // hence rows of `width * 4`, and the format ignores the alpha byte.
        const Owned<SDL_Surface, SDL_FreeSurface> source(SDL_CreateRGBSurfaceWithFormatFrom(
            pixels.values.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGB888));
        for (const PixelRect& rect : changed) {
            const SDL_Rect from{rect.x, rect.y, rect.width, rect.height};
            // The blit writes the clipped area back into the new entry of `rects`, so the update
            // below stays inside the window even if the picture is larger.
            SDL_BlitSurface(source.get(), &from, target, &rects.emplace_back(from));
        }
    });
    SDL_UpdateWindowSurfaceRects(_window.get(), rects.data(), static_cast<int>(rects.size()));
}

void SdlWindow::SetFullScreen(bool isFullScreen)
{
    SDL_SetWindowFullscreen(_window.get(), isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlWindow::SetCursor(Cursor cursor)
{
    std::shared_ptr<SDL_Cursor>& shape = _cursors[cursor];
    if (!shape) {
        const SDL_SystemCursor system = cursor == Cursor::Hand   ? SDL_SYSTEM_CURSOR_HAND
                                        : cursor == Cursor::Text ? SDL_SYSTEM_CURSOR_IBEAM
                                                                 : SDL_SYSTEM_CURSOR_ARROW;
        shape.reset(SDL_CreateSystemCursor(system), SDL_FreeCursor);
    }
    SDL_SetCursor(shape.get());
}

void SdlWindow::SetTyping(bool isTyping)
{
    if (isTyping)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

std::vector<Input::Any> SdlWindow::WaitForInput(Millis patience)
{
    if (std::exchange(_isExposed, false))
        Present(std::array{PixelRect::Of(Size())});

    Inputs inputs;
    SDL_Event event;
    // A negative patience becomes 0, as -1 would make SDL wait for ever, and one of 3'000'000'000
    // ms is cut to the largest int.
    const int timeout = static_cast<int>(std::clamp<Millis>(patience, 0, std::numeric_limits<int>::max()));
    // Only the first event is waited for; the rest of the queue is then drained without a pause.
    for (bool has = SDL_WaitEventTimeout(&event, timeout); has; has = SDL_PollEvent(&event))
        Translate(event, inputs);
    FitScreen();
    return inputs;
}

void SdlWindow::Translate(const SDL_Event& event, Inputs& inputs)
{
    switch (event.type) {
    case SDL_MOUSEMOTION: inputs.emplace_back(MoveTo(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            // The move goes first, so that the press or release lands where it happened even
            // without a motion event before it.
            inputs.emplace_back(MoveTo(event.button.x, event.button.y));
            inputs.push_back(event.button.state == SDL_PRESSED ? Input::Any(Input::PointerDown()) : Input::PointerUp());
        }
        break;
    case SDL_KEYDOWN:
        if (auto input = TranslateKey(event.key.keysym, _isMobile))
            inputs.push_back(std::move(*input));
        break;
    case SDL_TEXTINPUT: inputs.emplace_back(Input::Text{event.text.text}); break;
    case SDL_WINDOWEVENT: Translate(event.window, inputs); break;
    case SDL_QUIT: inputs.emplace_back(Input::Quit()); break;
    default: break;
    }
}

void SdlWindow::Translate(const SDL_WindowEvent& event, Inputs& inputs)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: _isExposed = true; break;
    case SDL_WINDOWEVENT_LEAVE: inputs.emplace_back(Input::PointerLeave()); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: inputs.emplace_back(Input::Activate()); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: inputs.emplace_back(Input::Deactivate()); break;
    default: break;
    }
}

/// SDL gives positions in points, which on a dense display are larger than pixels.
Input::PointerMove SdlWindow::MoveTo(int x, int y) const
{
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(_window.get(), &width, &height);
    // The half aims at the middle of a point: in a window 800 points and 1600 pixels wide, x = 10
    // gives 10.5 * 1600 / 800 = 21.
    return {{(x + 0.5) * Size().width / width, (y + 0.5) * Size().height / height}};
}

void SdlWindow::FitScreen()
{
    const SDL_Surface* target = SDL_GetWindowSurface(_window.get());
    // `!_screen` is tested first because `Size` reads through it. Without a target the old screen
    // stays, which in the constructor means none at all, and that raises the error there.
    if (target && (!_screen || Size() != PixelSize{target->w, target->h}))
        _screen = _graphics.CreateSurface({target->w, target->h});
}

} // namespace Hosts
