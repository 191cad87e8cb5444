#pragma once

#include "engine/Namespace.h"
#include "platform/Core/Error.h"
#include "platform/Core/Run.h"

namespace TidbitEngine {

/// The base of a manager: a run has one, made on first use of `Instance`.
template <class T>
class Singleton : public Object
{
public:
    static T& Instance() { return *PerRun<Holder>().instance; }

    /// Puts a new instance in the place of the old one, which goes with all that it holds. What still calls back
    /// on the old one finds it gone.
    static void Renew()
    {
        Holder& holder = PerRun<Holder>();
        _isPermitted = true;
        holder.instance = New<T>();
    }

protected:
    /// Fails unless `Instance` is at work, and then tells the caller to use `accessor`.
    explicit Singleton(std::string_view accessor)
    {
        if (!std::exchange(_isPermitted, false))
            throw Error("Error: Instantiation failed: Use " + std::string(accessor) + " instead of new.");
    }

private:
    struct Holder : Object
    {
        Holder()
        {
            _isPermitted = true;
            instance = New<T>();
        }

        Ref<T> instance;
    };

    static inline bool _isPermitted = false;
};

} // namespace TidbitEngine
