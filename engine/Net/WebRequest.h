/*
 * Passes the reply of a request to the success callback as it came, leaving sending and failures
 * to the base class.
 */
#pragma once

#include "engine/Net/BaseWebRequest.h"

namespace TidbitEngine {

/// A request whose reply is handed on as text.
class WebRequest : public BaseWebRequest
{
public:
    WebRequest(const std::string& address, const Record& query, TextCallback onSuccess, FailureCallback onFailure,
               ProgressCallback onProgress, const std::string& method = "GET")
        : BaseWebRequest(address, query, std::move(onFailure), std::move(onProgress), method),
          _onSuccess(std::move(onSuccess))
    {}

private:
    // An exception from the callback is not turned into a failure here; On_Complete passes it on.
    void Deliver(const std::string& reply) override { _onSuccess(reply); }

    TextCallback _onSuccess;
};

} // namespace TidbitEngine
