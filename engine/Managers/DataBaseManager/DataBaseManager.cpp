/*
 * Starts server requests by creating request objects, one class for text replies and one for JSON,
 * and keeps a reference to the latest of each kind. The callbacks are moved into the request,
 * which is then the way results come back. Error reports take the text route.
 */
#include "engine/Managers/DataBaseManager/DataBaseManager.h"

#include "engine/Net/WebRequest.h"
#include "engine/Net/WebRequestJsonResponse.h"

namespace TidbitEngine {

void DataBaseManager::UrlRequest(const std::string& address, const Record& parameters, TextCallback onSuccess,
                                 FailureCallback onFailure, ProgressCallback onProgress, const std::string& method)
{
    _textRequest =
        New<WebRequest>(address, parameters, std::move(onSuccess), std::move(onFailure), std::move(onProgress), method);
}

void DataBaseManager::UrlRequestJSON(const std::string& address, const Record& parameters, JsonCallback onSuccess,
                                     FailureCallback onFailure, ProgressCallback onProgress, const std::string& method)
{
    _jsonRequest = New<WebRequestJsonResponse>(address, parameters, std::move(onSuccess), std::move(onFailure),
                                               std::move(onProgress), method);
}

void DataBaseManager::ReportError(const std::string& errorScript, const std::string& message)
{
    // Leaves the callbacks null and the method "GET", and takes the place of the latest text
    // request in `_textRequest`.
    UrlRequest(errorScript, {{"msg", message}});
}

} // namespace TidbitEngine
