#pragma once

#include "engine/Net/BaseWebRequest.h"

namespace TidbitEngine {

/// A request whose reply is decoded from JSON. A reply that is not JSON is a failure, and so is one that makes the
/// success callback raise an error.
class WebRequestJsonResponse : public BaseWebRequest
{
public:
    WebRequestJsonResponse(const std::string& address, const Record& query, JsonCallback onSuccess,
                           FailureCallback onFailure, ProgressCallback onProgress, const std::string& method = "GET");

private:
    void Deliver(const std::string& reply) override;

    JsonCallback _onSuccess;
};

} // namespace TidbitEngine
