#pragma once

#include "platform/Host/Http.h"

#include <chrono>
#include <map>

namespace Hosts {

/// Makes a real network fit a virtual clock. Replies come only when they are waited for, and then in the order of
/// their requests, so that a run repeats exactly.
class PacedHttp : public Platform::Http
{
public:
    /// A request is waited for during `patience` of real time. After that, virtual time goes on without it.
    PacedHttp(Http& network, std::chrono::milliseconds patience) : _network(network), _patience(patience) {}

    void Start(int transfer, const Platform::HttpRequest& request) override;
    void Cancel(int transfer) override;
    std::vector<Platform::HttpNews> Poll() override;

    /// Waits for the requests in flight, and tells whether `Poll` has news.
    bool Gather();

    /// The requests since the last call.
    std::vector<Platform::HttpRequest> TakeRequests();

private:
    using Clock = std::chrono::steady_clock;

    Http& _network;
    std::chrono::milliseconds _patience;
    std::map<int, Clock::time_point> _awaitedUntil;
    std::vector<Platform::HttpNews> _news;
    std::vector<Platform::HttpRequest> _requests;
};

} // namespace Hosts
