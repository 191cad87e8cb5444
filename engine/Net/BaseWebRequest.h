#pragma once

#include "engine/Namespace.h"
#include "platform/Core/Callback.h"
#include "platform/Data/Value.h"

namespace TidbitEngine {

using TextCallback = Callback<const std::string&>;
using JsonCallback = Callback<const Value&>;
using FailureCallback = Callback<const std::string&>;
using ProgressCallback = Callback<double>;

/// A request that starts when it is made and lives until it has delivered, whoever keeps it.
/// A failed attempt is repeated once, and only the second failure is reported.
class BaseWebRequest : public Object
{
public:
    /// The order in which the request whose reply is being handed on was sent, counted from 1 in each run; 0 outside
    /// such a hand-over. Replies may come in another order than their requests.
    static std::uint64_t DeliveringOrder();

protected:
    BaseWebRequest(const std::string& address, const Record& query, FailureCallback onFailure,
                   ProgressCallback onProgress, const std::string& method);

    virtual void Deliver(const std::string& reply) = 0;
    void Fail(const std::string& text) const { _onFailure(text); }

private:
    void On_Complete(const std::string& reply);
    void On_Error(const std::string& reason);

    FailureCallback _onFailure;
    std::string _description;
    std::uint64_t _order;
};

} // namespace TidbitEngine
