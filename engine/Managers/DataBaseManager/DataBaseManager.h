#pragma once

#include "engine/Managers/Singleton.h"
#include "engine/Net/BaseWebRequest.h"

namespace TidbitEngine {

/// Sends requests to the server's scripts. Each is on its own: none cancels or waits for another.
/// Parameters that are none are left out.
class DataBaseManager : public Singleton<DataBaseManager>
{
public:
    static constexpr std::string_view LoaderComplete = "LOADER_COMPLETE";

    DataBaseManager() : Singleton("DataBaseManager.getInstance()") {}

    void UrlRequest(const std::string& address, const Record& parameters = {}, TextCallback onSuccess = nullptr,
                    FailureCallback onFailure = nullptr, ProgressCallback onProgress = nullptr,
                    const std::string& method = "GET");

    void UrlRequestJSON(const std::string& address, const Record& parameters = {}, JsonCallback onSuccess = nullptr,
                        FailureCallback onFailure = nullptr, ProgressCallback onProgress = nullptr,
                        const std::string& method = "GET");

    /// Tells the error script of a problem: a label, then the error. Nothing waits for the outcome.
    void ReportError(const std::string& errorScript, const std::string& message);

private:
    Ref<BaseWebRequest> _textRequest;
    Ref<BaseWebRequest> _jsonRequest;
};

} // namespace TidbitEngine
