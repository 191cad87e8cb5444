/*
 * Pairs an event with one value, set at construction and read from `result`; `clone` builds a new
 * event from the same type, value and flags.
 */
#pragma once

#include "engine/Namespace.h"
#include "platform/Core/Event.h"
#include "platform/Data/Value.h"

namespace TidbitEngine {

/// An event that carries one value.
struct ObjectEvent : Event
{
    static constexpr std::string_view RESULT = "Result";

    ObjectEvent(std::string_view type, Value carried, bool bubbles = false, bool isCancelable = false)
        : Event(type, bubbles, isCancelable), result(std::move(carried))
    {}

    ObjectEvent clone() const { return {Type(), result, Bubbles(), IsCancelable()}; }

    Value result;
};

} // namespace TidbitEngine
