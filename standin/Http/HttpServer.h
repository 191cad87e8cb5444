#pragma once

#include "standin/Http/Query.h"
#include "standin/Refusal.h"

#include <functional>
#include <memory>
#include <vector>

struct MHD_Daemon;

namespace StandIn {

struct Request
{
    std::string method;
    std::string path;
    Query query;         ///< From the address, from a URL-encoded body, and a bearer token as `access_token`.
    bool isWhole = true; ///< False when the body was too long to be kept.
    std::string acceptEncoding;
};

struct Reply
{
    Status status;
    std::string kind; ///< A file ending, such as ".json".
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers; ///< Beside the media type.
};

/// Listens on loopback, and calls its handler on a thread of its own. The handler must raise no error.
class HttpServer
{
public:
    using Handler = std::function<Reply(const Request&)>;

    HttpServer(std::uint16_t port, Handler handler);
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    std::string Address() const;

private:
    Handler _handler;
    std::shared_ptr<MHD_Daemon> _daemon;
};

} // namespace StandIn
