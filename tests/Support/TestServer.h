#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace Tests {

/// A real HTTP server on loopback, with a thread for each connection.
class TestServer
{
public:
    struct Request
    {
        std::string method;
        std::string path;
        std::string target; ///< The path and the query, as they were sent.
        std::string body;
    };

    struct Reply
    {
        int status = 200;
        std::string body;
        bool isCutOff = false; ///< Promises more than the body, and hangs up.
        std::string location;
    };

    enum class Security
    {
        Plain,
        SelfSigned,
    };

    using Handler = std::function<Reply(const Request&)>;

    explicit TestServer(Handler handler, Security security = Security::Plain);

    std::string Url(const std::string& path) const { return _origin + path; }
    int RequestCount() const { return _requestCount; }

    /// An address on loopback at which nobody listens.
    static std::string DeadUrl() { return "http://127.0.0.1:1/dead"; }

private:
    struct Glue;

    Handler _handler;
    std::atomic<int> _requestCount = 0;
    std::string _pem;
    std::string _origin;
    std::shared_ptr<void> _daemon;
};

} // namespace Tests
