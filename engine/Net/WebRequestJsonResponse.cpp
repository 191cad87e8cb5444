/*
 * Decodes the reply of a request and gives the value to the success callback, or reports the error
 * through the base class.
 */
#include "engine/Net/WebRequestJsonResponse.h"

#include "platform/Data/Json.h"

namespace TidbitEngine {

WebRequestJsonResponse::WebRequestJsonResponse(const std::string& address, const Record& query, JsonCallback onSuccess,
                                               FailureCallback onFailure, ProgressCallback onProgress,
                                               const std::string& method)
    : BaseWebRequest(address, query, std::move(onFailure), std::move(onProgress), method),
      _onSuccess(std::move(onSuccess))
{}

void WebRequestJsonResponse::Deliver(const std::string& reply)
{
    try {
        // Decoding and callback share one try, so the failure callback may run after the success
        // callback has done part of its work.
        _onSuccess(Json::Parse(reply));
    } catch (const std::exception& error) {
        Fail(std::string("WebRequestJsonResponse ERROR: ") + error.what());
    }
}

} // namespace TidbitEngine
