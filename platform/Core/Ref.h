#pragma once

#include "platform/Core/Object.h"

#include <type_traits>
#include <utility>

namespace Platform {

/// The body of `Ref` and `Weak`. Following one that is empty raises an error.
template <class T, bool OWNS>
class Reference
{
public:
    Reference() = default;
    Reference(std::nullptr_t) {}
    Reference(T* object) : Reference(object, object ? static_cast<const Object*>(object)->_life : nullptr) {}
    Reference(const Reference& other) : Reference(other._object, other._life) {}
    Reference(Reference&& other) noexcept { Swap(other); }

    template <class U, bool OTHER_OWNS, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Reference(const Reference<U, OTHER_OWNS>& other) : Reference(other.Get(), other ? other._life : nullptr)
    {}

    ~Reference()
    {
        if (!_life)
            return;
        if constexpr (OWNS)
            Detail::DropOwner(*_life);
        Detail::DropHolder(*_life);
    }

    Reference& operator=(Reference other) noexcept
    {
        Swap(other);
        return *this;
    }

    /// Takes an object fresh from `new` over from its constructor. For classes that `New` cannot construct.
    static Reference Adopt(T* object)
    {
        static_assert(OWNS);
        Reference result(object);
        --result._life->owners;
        return result;
    }

    T* Get() const { return *this ? _object : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!*this)
            Detail::RaiseNone();
        // A live reference always has its object, which the analyser cannot see.
        return *_object; // NOLINT(clang-analyzer-core.uninitialized.UndefReturn)
    }

    explicit operator bool() const { return _life && _life->object && _life->owners > 0; }
    /// An object without an owner may yet find a new one, until the end of the turn.
    bool IsGoneForGood() const { return !_life || !_life->object; }
    bool operator==(const T* other) const { return Get() == other; }

    template <class U, bool OTHER_OWNS>
    bool operator==(const Reference<U, OTHER_OWNS>& other) const
    {
        return (*this ? _life : nullptr) == (other ? other._life : nullptr);
    }

private:
    template <class, bool>
    friend class Reference;

    Reference(T* object, Detail::Life* life) : _object(object), _life(life)
    {
        if (!_life)
            return;
        ++_life->holders;
        if constexpr (OWNS)
            ++_life->owners;
    }

    void Swap(Reference& other) noexcept
    {
        std::swap(_object, other._object);
        std::swap(_life, other._life);
    }

    T* _object = nullptr;
    Detail::Life* _life = nullptr;
};

/// Keeps an object alive.
template <class T>
using Ref = Reference<T, true>;

/// Knows an object without keeping it: empty from the moment the last `Ref` goes.
template <class T>
using Weak = Reference<T, false>;

template <class T, class... Args>
Ref<T> New(Args&&... args)
{
    return Ref<T>::Adopt(new T(std::forward<Args>(args)...));
}

} // namespace Platform
