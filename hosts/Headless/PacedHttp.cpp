/*
 * Holds back a network's replies until `Gather` waits for them and sorts them for the next `Poll`
 * to hand over; `_awaitedUntil` lists the requests that still lack a reply.
 */
#include "hosts/Headless/PacedHttp.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Hosts {

using namespace Platform;

void PacedHttp::Start(int transfer, const HttpRequest& request)
{
    _requests.push_back(request);
    // The latest possible time means that patience has not begun; the first `Gather` lowers it.
    _awaitedUntil[transfer] = Clock::time_point::max();
    _network.Start(transfer, request);
}

void PacedHttp::Cancel(int transfer)
{
    _awaitedUntil.erase(transfer);
    _network.Cancel(transfer);
}

std::vector<HttpNews> PacedHttp::Poll()
{
    return std::exchange(_news, {});
}

bool PacedHttp::Gather()
{
    // Patience counts from the first wait, however long ago the request was made.
    for (auto& entry : _awaitedUntil)
        entry.second = std::min(entry.second, Clock::now() + _patience);

    while (!_awaitedUntil.empty()) {
        for (HttpNews& news : _network.Poll()) {
            if (news.reply)
                _awaitedUntil.erase(news.transfer);
            _news.push_back(std::move(news));
        }
        // Requests out of patience stay listed, so later calls still poll for them but no longer
        // wait.
        if (std::all_of(_awaitedUntil.begin(), _awaitedUntil.end(), [](auto& e) { return e.second <= Clock::now(); }))
            break;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    // Stable, so that the news of one transfer keeps its order.
    std::stable_sort(_news.begin(), _news.end(), [](auto& a, auto& b) { return a.transfer < b.transfer; });
    return !_news.empty();
}

std::vector<HttpRequest> PacedHttp::TakeRequests()
{
    return std::exchange(_requests, {});
}

} // namespace Hosts
