/*
 * Runs a libmicrohttpd daemon on a loopback socket and turns its callbacks into one handler call
 * for a request. Serve is entered several times: first to make an Upload, then with the pieces of
 * the body, and last with no data, when it builds the Request, calls the handler and queues the
 * Reply. The Upload hangs on the library's pointer for the request until Forget deletes it.
 * Parameters come from the address, then the form, then the bearer header, and the first value of
 * a name stays.
 */
#include "standin/Http/HttpServer.h"

#include <fmt/format.h>
#include <microhttpd.h>

#include <algorithm>
#include <arpa/inet.h>
#include <sstream>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace StandIn {
namespace {

/// Room for the ids of 5,000 friends in one address.
constexpr std::size_t MEMORY_PER_CONNECTION = 256 << 10;
constexpr std::size_t LONGEST_FORM = MEMORY_PER_CONNECTION;

const char* MediaType(const std::string& kind)
{
    static const std::map<std::string, const char*> TYPES{
        {".css", "text/css; charset=utf-8"},
        {".html", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".json", "application/json"},
        {".ogg", "audio/ogg"},
        {".png", "image/png"},
        {".txt", "text/plain; charset=utf-8"},
        {".wasm", "application/wasm"},
        {".woff2", "font/woff2"},
        {".xml", "application/xml"},
    };
    return TYPES.contains(kind) ? TYPES.at(kind) : "application/octet-stream";
}

/// The socket is made here because the library does not tell why it could not listen.
int Listen(std::uint16_t port)
{
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // Lets a restarted server bind its port again while old connections still linger in TIME_WAIT.
    const int yes = 1;
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener >= 0 && setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0 &&
        bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        listen(listener, SOMAXCONN) == 0)
        return listener;

    // Saved first, because `close` may overwrite `errno`.
    const int error = errno;
    if (listener >= 0)
        close(listener);
    throw std::system_error(error, std::generic_category(), fmt::format("Cannot listen on port {}", port));
}

MHD_Result AddParameter(void* query, MHD_ValueKind, const char* key, std::size_t keySize, const char* value,
                        std::size_t valueSize)
{
    // An argument without an equals sign, as in `?debug`, comes with a null value and is kept as
    // an empty text.
    static_cast<Query*>(query)->Add({key, keySize}, {value ? value : "", valueSize});
    return MHD_YES;
}

std::string Unescape(std::string text)
{
    // Plus signs go before the percent codes are decoded, or an encoded plus would become a blank
    // too: `a+b%2Bc` gives `a b+c`.
    std::ranges::replace(text, '+', ' ');
    // The library decodes in place and returns the new length, which is never greater, so this
    // only cuts off the rest.
    text.resize(MHD_http_unescape(text.data()));
    return text;
}

/// A URL-encoded body: its parameters go with those of the address, which win.
void AddForm(const std::string& form, Query& query)
{
    std::istringstream pairs(form);
    for (std::string pair; std::getline(pairs, pair, '&');) {
        // Only the first equals sign splits, so a value may hold more of them. `a=1&&b` gives `a`
        // as "1" and `b` as an empty text, with the empty pair skipped.
        const std::size_t equals = pair.find('=');
        if (!pair.empty())
            query.Add(Unescape(pair.substr(0, equals)),
                      equals == std::string::npos ? "" : Unescape(pair.substr(equals + 1)));
    }
}

/// A token in the header, so that no address holds it, counts as the parameter `access_token`.
void AddBearer(MHD_Connection* connection, Query& query)
{
    constexpr std::string_view BEARER = "Bearer ";
    const char* header = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_AUTHORIZATION);
    if (header && std::string_view(header).starts_with(BEARER))
        query.Add("access_token", header + BEARER.size());
}

bool IsForm(MHD_Connection* connection)
{
    const char* type = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_TYPE);
    // Only the beginning is compared, since a charset may follow the type.
    return type && std::string_view(type).starts_with(MHD_HTTP_POST_ENCODING_FORM_URLENCODED);
}

/// What has come of a request's body.
struct Upload
{
    std::string form;
    bool isWhole = true;
};

void Forget(void*, MHD_Connection*, void** upload, MHD_RequestTerminationCode)
{
    // A request can end before Serve has made its Upload; the pointer is null then, and deleting
    // null does nothing.
    delete static_cast<Upload*>(std::exchange(*upload, nullptr));
}

MHD_Result Serve(void* handler, MHD_Connection* connection, const char* path, const char* method, const char*,
                 const char* data, std::size_t* uploadSize, void** context)
{
    // Answering before the request is read to its end would close the connection.
    if (!*context) {
        *context = new Upload;
        return MHD_YES;
    }
    auto& upload = *static_cast<Upload*>(*context);
    // A size of 0 on return tells the library that the whole piece was taken; otherwise it would
    // offer the rest again. A size of 0 on entry means that the body has ended.
    if (const std::size_t size = std::exchange(*uploadSize, 0); size > 0) {
        // Once a piece would pass the limit of 262,144 bytes, `isWhole` stays false and later
        // pieces are taken but not kept. With 262,000 bytes held, a piece of 200 does this, and so
        // a smaller one after it is dropped too.
        upload.isWhole = upload.isWhole && upload.form.size() + size <= LONGEST_FORM;
        if (upload.isWhole)
            upload.form.append(data, size);
        return MHD_YES;
    }

    Request request{method, path};
    MHD_get_connection_values_n(connection, MHD_GET_ARGUMENT_KIND, AddParameter, &request.query);
    if (IsForm(connection))
        AddForm(upload.form, request.query);
    AddBearer(connection, request.query);
    request.isWhole = upload.isWhole;
    const char* encodings = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_ACCEPT_ENCODING);
    request.acceptEncoding = encodings ? encodings : "";
    Reply reply = (*static_cast<HttpServer::Handler*>(handler))(request);

    // The body is copied because `reply` ends with this call, while the sending may go on after
    // it. The pointer gives up only this function's hold on the response; the queue keeps its own.
    const std::shared_ptr<MHD_Response> response(
        MHD_create_response_from_buffer(reply.body.size(), reply.body.data(), MHD_RESPMEM_MUST_COPY),
        MHD_destroy_response);
    MHD_add_response_header(response.get(), "Content-Type", MediaType(reply.kind));
    MHD_add_response_header(response.get(), "Cache-Control", "no-store");
    for (const auto& [name, value] : reply.headers)
        MHD_add_response_header(response.get(), name.c_str(), value.c_str());
    return MHD_queue_response(connection, static_cast<unsigned>(reply.status), response.get());
}

} // namespace

HttpServer::HttpServer(std::uint16_t port, Handler handler) : _handler(std::move(handler))
{
    // The daemon holds the address of `_handler`, so this object must stay in place, which the
    // deleted copying ensures.
    MHD_Daemon* daemon =
        MHD_start_daemon(MHD_USE_AUTO_INTERNAL_THREAD | MHD_USE_ITC, 0, nullptr, nullptr, Serve, &_handler,
                         MHD_OPTION_LISTEN_SOCKET, Listen(port), MHD_OPTION_CONNECTION_MEMORY_LIMIT,
                         MEMORY_PER_CONNECTION, MHD_OPTION_NOTIFY_COMPLETED, Forget, nullptr, MHD_OPTION_END);
    if (!daemon)
        throw std::runtime_error("The HTTP server did not start.");
    // Members are destroyed in reverse order: `_daemon` stops its thread first, and only then does
    // `_handler` go. Swapping their declarations would let a request call a destroyed handler.
    _daemon.reset(daemon, MHD_stop_daemon);
}

std::string HttpServer::Address() const
{
    // Asked of the daemon, because with port 0 the system picks the number.
    return fmt::format("http://127.0.0.1:{}", MHD_get_daemon_info(_daemon.get(), MHD_DAEMON_INFO_BIND_PORT)->port);
}

} // namespace StandIn
