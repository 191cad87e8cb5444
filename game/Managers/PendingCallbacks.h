#pragma once

#include "game/Namespace.h"
#include "platform/Core/Callback.h"

#include <cstdint>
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
        ++_stored;
    }

    /// Calls the success callback, if one is kept, and forgets both. The failure callback is kept while the success
    /// callback runs: an error that it raises leaves through the request layer to the manager's failure step, whose
    /// `Fail` must still find the caller, so that a reply that the caller cannot read ends as a failure.
    template <class... Args>
    void Succeed(Args&&... args)
    {
        const Success success = std::exchange(_success, nullptr);
        const std::uint64_t stored = _stored;
        success(std::forward<Args>(args)...);
        // A request that the callback made has a pair of its own.
        if (_stored == stored)
            _failure = nullptr;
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
    /// Counts the pairs stored, so that a pair stored during a call is told from the one that made it.
    std::uint64_t _stored = 0;
};

} // namespace BosswickCom
