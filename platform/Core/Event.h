#pragma once

#include "platform/Core/Callback.h"
#include "platform/Core/Error.h"
#include "platform/Geometry/Rect.h"
#include "platform/Host/Input.h"

#include <string>
#include <string_view>

namespace Platform {

class EventDispatcher;

/// The types of the events that the platform sends.
namespace Events {

// Of display objects. Pointer and keyboard events bubble up to the stage.
constexpr std::string_view CLICK = "click";
constexpr std::string_view PRESS = "press";
constexpr std::string_view RELEASE = "release";
constexpr std::string_view POINTER_MOVE = "pointerMove";
constexpr std::string_view POINTER_OVER = "pointerOver";
constexpr std::string_view POINTER_OUT = "pointerOut";
constexpr std::string_view KEY_DOWN = "keyDown"; ///< Goes on to the `Application`.
constexpr std::string_view TEXT_TYPED = "textTyped";
constexpr std::string_view FOCUS_IN = "focusIn";
constexpr std::string_view FOCUS_OUT = "focusOut";
constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
constexpr std::string_view REMOVED = "removed"; ///< The object has been taken out of its parent.
constexpr std::string_view FRAME = "frame";     ///< Every frame, after the clips have moved on; on stage or not.

// Of timers, and of whatever else changes or comes to an end.
constexpr std::string_view TICK = "tick";
constexpr std::string_view CHANGE = "change";
constexpr std::string_view COMPLETE = "complete";

// Of the `Application`.
constexpr std::string_view ACTIVATE = "activate";
constexpr std::string_view DEACTIVATE = "deactivate";
constexpr std::string_view UNCAUGHT_ERROR = "uncaughtError";

} // namespace Events

class Event
{
public:
    explicit Event(std::string_view type, bool bubbles = false, bool isCancelable = false)
        : _type(type), _bubbles(bubbles), _isCancelable(isCancelable)
    {}
    virtual ~Event() = default;

    const std::string& Type() const { return _type; }
    bool Bubbles() const { return _bubbles; }
    bool IsCancelable() const { return _isCancelable; }

    /// The object that the event happened to.
    template <class T = EventDispatcher>
    T& Target() const
    {
        return Cast<T>(*_target);
    }

    /// The object whose listener is running: the target or one of its ancestors.
    template <class T = EventDispatcher>
    T& CurrentTarget() const
    {
        return Cast<T>(*_currentTarget);
    }

    template <class T>
    const T& As() const
    {
        if (const auto* result = dynamic_cast<const T*>(this))
            return *result;
        throw Error("The event \"" + _type + "\" is not of the expected kind.");
    }

    /// The running listener hears no further events of this type from the current target.
    void RemoveThisListener() { _removesListener = true; }
    /// The current target's listeners are the last to hear the event.
    void StopPropagation() { _isStopped = true; }
    void PreventDefault() { _isDefaultPrevented = _isCancelable; }
    bool IsDefaultPrevented() const { return _isDefaultPrevented; }

private:
    friend class EventDispatcher;

    std::string _type;
    bool _bubbles;
    bool _isCancelable;
    bool _removesListener = false;
    bool _isStopped = false;
    bool _isDefaultPrevented = false;
    Ref<Object> _target;
    Ref<Object> _currentTarget;
};

struct PointerEvent : Event
{
    PointerEvent(std::string_view type, Point at) : Event(type, true), position(at) {}

    Point position; ///< On the stage.
};

struct KeyEvent : Event
{
    explicit KeyEvent(Input::KeyDown down) : Event(Events::KEY_DOWN, true, true), key(down.key), shift(down.shift) {}

    Key key;
    bool shift;
};

/// What was typed, or the text of an uncaught error.
struct TextEvent : Event
{
    TextEvent(std::string_view type, std::string carried) : Event(type, true, true), text(std::move(carried)) {}

    std::string text;
};

using Listener = Callback<Event&>;

} // namespace Platform
