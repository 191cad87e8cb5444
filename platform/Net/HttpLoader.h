#pragma once

#include "platform/Core/Callback.h"
#include "platform/Core/Time.h"
#include "platform/Host/Http.h"

#include <map>

namespace Platform {

struct HttpLoad
{
    HttpRequest request;
    std::optional<HttpRequest> alternate; ///< Tried when the request fails; only its own failure is then reported.

    Callback<const std::string&> onComplete; ///< Gets the body of a reply with a status of 2xx.
    Callback<const std::string&> onFailure;  ///< Gets the reason, which never quotes the address.
    Callback<double> onProgress;             ///< Gets the share loaded, from 0 to 1.
};

/// A request on its way. It goes on whether or not anyone keeps it, and calls back only from the loop.
class HttpLoader : public Object
{
public:
    /// For each attempt as a whole.
    static constexpr Millis TIME_OUT = 30'000;

    static Ref<HttpLoader> Start(HttpLoad load);

    /// Method and address, without the query: that may hold a token.
    static std::string Describe(const HttpRequest& request);

    /// Nothing is called back after this.
    void Cancel();

private:
    friend class Transfers;

    explicit HttpLoader(HttpLoad load) : _load(std::move(load)) {}

    void Attempt(const HttpRequest& request);
    void Hear(const HttpNews& news);
    void Fail(const std::string& reason);

    HttpLoad _load;
    int _transfer = 0;
    Millis _deadline = NEVER;
    std::string _reasonAtDeadline;
};

/// Owns the loaders that are on their way, and brings them the host's news for the loop.
class Transfers : public Object
{
public:
    Millis NextDeadline() const;
    void Deliver();

private:
    friend class HttpLoader;

    std::map<int, Ref<HttpLoader>> _loaders;
    int _transfersBegun = 0;
};

} // namespace Platform
