#pragma once

#include "game/Namespace.h"
#include "platform/Core/Callback.h"

#include <utility>

namespace BosswickCom {

/// The one pair of callbacks that a manager keeps for its latest request. A later request replaces the pair, so when
/// two overlap the first reply calls the later caller back, and the second reply finds nothing to call.
template <class Success = Callback<>, class Failure = Callback<>>
class PendingCallbacks
{
public:
    void Store(Success success, Failure failure = nullptr)
    {
        _success = std::move(success);
        _failure = std::move(failure);
    }

    /// Calls the success callback, if one is kept, and forgets both.
    template <class... Args>
    void Succeed(Args&&... args)
    {
        const Success success = std::exchange(_success, nullptr);
        _failure = nullptr;
        success(std::forward<Args>(args)...);
    }

    /// Calls the failure callback, if one is kept, and forgets both.
    template <class... Args>
    void Fail(Args&&... args)
    {
        const Failure failure = std::exchange(_failure, nullptr);
        _success = nullptr;
        failure(std::forward<Args>(args)...);
    }

    void Forget() { Store(nullptr, nullptr); }

private:
    Success _success;
    Failure _failure;
};

} // namespace BosswickCom
