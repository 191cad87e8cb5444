#pragma once

#include "platform/Core/Ref.h"

#include <memory>
#include <type_traits>

namespace Platform {

/// Something to call later, on behalf of an owner that is held weakly: once the owner is gone, calling does nothing.
///
///     button.OnClick({this, &NewsWindow::On_Close});
///     tween.OnComplete({this, [this, target] { Hit(*target); }});
///
/// The function takes either all of `Args` or none. Callbacks made of the same owner and member function are
/// equal; one made of a lambda equals only its own copies.
template <class... Args>
class Callback
{
    template <class F>
    static constexpr bool ACCEPTS = std::is_invocable_v<const F&, Args...> || std::is_invocable_v<const F&>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Signature, class Class>
    Callback(Owner* owner, Signature Class::*method)
        : _owner(owner), _isOwned(true), _function(Wrap(Method<Class, Signature>{owner, method}))
    {}

    template <class F, class = std::enable_if_t<ACCEPTS<F> && !std::is_member_pointer_v<F>>>
    Callback(Object* owner, F function) : _owner(owner), _isOwned(true), _function(Wrap(std::move(function)))
    {}

    /// A plain function, or a lambda that captures nothing, needs no owner.
    template <class F, class = std::enable_if_t<(std::is_pointer_v<F> || std::is_empty_v<F>)&&ACCEPTS<F>>>
    Callback(F function) : _function(Wrap(std::move(function)))
    {}

    /// Runs whatever has gone in the meantime, so the function must own all that it captures.
    template <class F>
    static Callback Unowned(F function)
    {
        Callback result;
        result._function = Wrap(std::move(function));
        return result;
    }

    /// Whether a call would reach a function.
    explicit operator bool() const { return _function && (!_isOwned || _owner); }
    /// Whether no call ever will.
    bool IsSpent() const { return !_function || (_isOwned && _owner.IsGoneForGood()); }

    void operator()(Args... args) const
    {
        if (!*this)
            return;
        const auto running = _function; // The function may replace the very callback that holds it.
        running->Call(std::forward<Args>(args)...);
    }

    bool operator==(const Callback& other) const
    {
        if (_function == other._function)
            return true;
        return _function && other._function && _owner == other._owner && _function->Equals(*other._function);
    }

private:
    template <class Class, class Signature>
    struct Method
    {
        Class* object;
        Signature Class::*method;

        template <class... Given>
        auto operator()(Given&&... args) const -> decltype((object->*method)(std::forward<Given>(args)...))
        {
            return (object->*method)(std::forward<Given>(args)...);
        }

        bool operator==(const Method&) const = default;
    };

    struct Function
    {
        virtual ~Function() = default;
        virtual void Call(Args... args) const = 0;
        virtual bool Equals(const Function& other) const = 0;
    };

    template <class F>
    struct FunctionOf final : Function
    {
        explicit FunctionOf(F given) : function(std::move(given)) {}

        void Call([[maybe_unused]] Args... args) const override
        {
            if constexpr (std::is_invocable_v<const F&, Args...>)
                function(std::forward<Args>(args)...);
            else
                function();
        }

        bool Equals([[maybe_unused]] const Function& other) const override
        {
            if constexpr (requires(const F& a, const F& b) { a == b; }) {
                const auto* same = dynamic_cast<const FunctionOf*>(&other);
                return same && same->function == function;
            } else {
                return false;
            }
        }

        F function;
    };

    template <class F>
    static std::shared_ptr<const Function> Wrap(F function)
    {
        static_assert(ACCEPTS<F>, "A callback's function takes either all of its arguments or none.");
        return std::shared_ptr<const Function>(static_cast<Function*>(new FunctionOf<F>(std::move(function))));
    }

    Weak<Object> _owner;
    bool _isOwned = false;
    std::shared_ptr<const Function> _function;
};

} // namespace Platform
