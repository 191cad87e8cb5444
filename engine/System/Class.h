#pragma once

#include "engine/Namespace.h"
#include "platform/Core/Ref.h"
#include "platform/Data/Value.h"

#include <functional>
#include <optional>

namespace TidbitEngine {

/// A class as a value: every clip is one, and so is each class of the program that has been registered.
struct Class
{
    /// A clip's class. Raises an error when there is none of that name.
    static Class OfClip(std::string_view name);

    /// Registers a class of the program for this run, under its fully qualified name. The result takes its
    /// constants and variables.
    template <class T>
    static Class& Register()
    {
        Class added{QualifiedName(typeid(T))};
        if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>)
            added.make = [] { return New<T>(); };
        return Register(std::move(added));
    }

    static std::optional<Class> Find(std::string_view name);

    /// A new instance. Raises an error when the class cannot be made without arguments, or is not a `T`.
    template <class T = Object>
    Ref<T> Create() const
    {
        return &Cast<T>(*Make());
    }

    std::string name;
    std::function<Ref<Object>()> make;
    Record constants;
    std::vector<std::function<Value()>> variables; ///< Each reads one static variable.

private:
    static Class& Register(Class added);
    Ref<Object> Make() const;
};

} // namespace TidbitEngine
