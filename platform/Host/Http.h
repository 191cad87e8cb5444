#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Platform {

struct HttpRequest
{
    std::string url;
    std::string method = "GET";
    std::string form; ///< The body of a request that is not a GET, URL-encoded.
};

struct HttpReply
{
    int status = 0;
    std::string body;
    std::string error; ///< Why no whole reply came. It never quotes the address, which may hold a token.
};

/// What has become of a transfer.
struct HttpNews
{
    int transfer = 0;
    double progress = 0;            ///< From 0 to 1.
    std::optional<HttpReply> reply; ///< Set in the last news of a transfer.
};

/// Carries requests. Certificates are verified, and redirects lead only to HTTPS.
class Http
{
public:
    virtual ~Http() = default;

    virtual void Start(int transfer, const HttpRequest& request) = 0;
    virtual void Cancel(int transfer) = 0;

    /// The news since the last call, without waiting.
    virtual std::vector<HttpNews> Poll() = 0;
};

} // namespace Platform
