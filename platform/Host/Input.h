#pragma once

#include "platform/Geometry/Rect.h"

#include <string>
#include <variant>

namespace Platform {

/// The keys that type no text.
enum class Key
{
    Enter,
    Escape,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    LineStart,
    LineEnd,
    SelectAll,

    // The keys of a mobile device.
    Back,
    Home,
    Search,
    Menu,
};

/// What a host tells the loop.
namespace Input {

struct PointerMove
{
    Point position; ///< In the screen's pixels.
};
struct PointerDown
{};
struct PointerUp
{};
struct PointerLeave
{};
struct KeyDown
{
    Key key;
    bool shift = false;
};
struct Text
{
    std::string text; ///< Typed or pasted.
};
struct Activate
{};
struct Deactivate
{};
struct Quit
{};

using Any = std::variant<PointerMove, PointerDown, PointerUp, PointerLeave, KeyDown, Text, Activate, Deactivate, Quit>;

} // namespace Input
} // namespace Platform
