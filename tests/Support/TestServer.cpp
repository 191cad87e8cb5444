/*
 * Serves HTTP or HTTPS on the loopback address, with replies made by the test's handler. The
 * library calls `Begin` when a request arrives, `Serve` several times while its parts come in, and
 * `End` when it is over; the `Request` made in `Begin` is handed through all of them. The handler
 * runs on the library's threads, so whatever it shares with the test needs guarding.
 */
#include "tests/Support/TestServer.h"

#include <microhttpd.h>

#include <arpa/inet.h>
#include <cstdio>
#include <stdexcept>

namespace Tests {
namespace {

/// A new key and its certificate, which is right in all but that nobody vouches for it.
std::string SelfSignedPem()
{
    // Key and certificate both go to standard output, so one text holds the two and later serves
    // for both options. It needs the `openssl` command.
    const std::shared_ptr<FILE> output(popen("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes "
                                             "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 "
                                             "-keyout - 2>/dev/null",
                                             "r"),
                                       pclose);
    std::string pem(8192, '\0');
    pem.resize(std::fread(pem.data(), 1, pem.size(), output.get()));
    return pem;
}

MHD_Response* CutOff(const std::string& body)
{
    // The reply announces 100 bytes more than it has: a body of 20 is announced as 120. Once the
    // text is used up, `copy` gives 0 and the error code breaks the connection off, so the client
    // sees an incomplete reply.
    const auto read = [](void* text, std::uint64_t position, char* buffer, std::size_t room) -> ssize_t {
        const auto count = static_cast<std::string*>(text)->copy(buffer, room, position);
        return count > 0 ? static_cast<ssize_t>(count) : MHD_CONTENT_READER_END_WITH_ERROR;
    };
    // The response owns this copy of the body and deletes it when it is itself destroyed.
    return MHD_create_response_from_callback(body.size() + 100, 4096, read, new std::string(body),
                                             [](void* text) { delete static_cast<std::string*>(text); });
}

} // namespace

struct TestServer::Glue
{
    static void* Begin(void*, const char* target, MHD_Connection*) { return new Request{.target = target}; }
    static void End(void*, MHD_Connection*, void** request, int) { delete static_cast<Request*>(*request); }

    static MHD_Result Serve(void* self, MHD_Connection* connection, const char* path, const char* method, const char*,
                            const char* upload, std::size_t* uploadSize, void** state)
    {
        auto& request = *static_cast<Request*>(*state);
        // The first call brings only the headers, and later ones bring pieces of the body. A POST
        // with a short body takes three: headers, body, and one with nothing more to upload, which
        // gets the reply. Setting the size to zero tells the library that the piece was taken.
        if (request.method.empty() || *uploadSize > 0) {
            request.method = method;
            request.path = path;
            request.body.append(upload ? upload : "", *uploadSize);
            *uploadSize = 0;
            return MHD_YES;
        }
        auto& server = *static_cast<TestServer*>(self);
        ++server._requestCount;
        Reply reply = server._handler(request);
        // `reply` is gone when this function returns, perhaps before the body is sent, so the
        // library has to copy it.
        MHD_Response* response = reply.isCutOff ? CutOff(reply.body)
                                                : MHD_create_response_from_buffer(reply.body.size(), reply.body.data(),
                                                                                  MHD_RESPMEM_MUST_COPY);
        if (!reply.location.empty())
            MHD_add_response_header(response, "Location", reply.location.c_str());
        const MHD_Result result = MHD_queue_response(connection, reply.status, response);
        // The queue holds its own reference; this gives up ours.
        MHD_destroy_response(response);
        return result;
    }
};

TestServer::TestServer(Handler handler, Security security) : _handler(std::move(handler))
{
    const bool isSecure = security == Security::SelfSigned;
    _pem = isSecure ? SelfSignedPem() : "";
    // The port stays zero, so the system picks a free one, which can be asked for only after the
    // start.
    const sockaddr_in loopback{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const unsigned flags =
        MHD_USE_THREAD_PER_CONNECTION | MHD_USE_INTERNAL_POLLING_THREAD | (isSecure ? MHD_USE_TLS : 0);
    // The options are read up to the first end mark, so without TLS the key and certificate after
    // it are ignored. Requests may arrive as soon as this returns, so the handler is stored
    // beforehand.
    MHD_Daemon* daemon =
        MHD_start_daemon(flags, 0, nullptr, nullptr, &Glue::Serve, this, MHD_OPTION_SOCK_ADDR, &loopback,
                         MHD_OPTION_URI_LOG_CALLBACK, &Glue::Begin, nullptr, MHD_OPTION_NOTIFY_COMPLETED, &Glue::End,
                         nullptr, isSecure ? MHD_OPTION_HTTPS_MEM_KEY : MHD_OPTION_END, _pem.c_str(),
                         MHD_OPTION_HTTPS_MEM_CERT, _pem.c_str(), MHD_OPTION_END);
    if (!daemon)
        throw std::runtime_error("The test server did not start.");
    // The daemon stops when its last owner lets go of it.
    _daemon.reset(daemon, MHD_stop_daemon);
    const int port = MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_BIND_PORT)->port;
    _origin = std::string(isSecure ? "https" : "http") + "://127.0.0.1:" + std::to_string(port);
}

} // namespace Tests
