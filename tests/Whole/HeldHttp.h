#pragma once

#include "platform/Core/Time.h"
#include "platform/Host/Http.h"

#include <map>
#include <random>

namespace Tests {

/// Holds each reply of a real network for a random time of the run's clock, so that replies come late and in another
/// order than their requests. It waits in real time for every reply itself, so that a seed repeats a run exactly.
class HeldHttp : public Platform::Http
{
public:
    HeldHttp(Platform::Http& network, std::uint64_t seed) : _network(network), _random(seed) {}

    void Start(int transfer, const Platform::HttpRequest& request) override;
    void Cancel(int transfer) override;
    std::vector<Platform::HttpNews> Poll() override;

    /// Whether a request has yet to be answered.
    bool IsHolding() const { return !_held.empty(); }

    /// The longest that a reply is held.
    static constexpr Platform::Millis MOST_HELD = 12'000;

private:
    struct Held
    {
        Platform::Millis dueAt = 0;
        std::optional<Platform::HttpNews> reply;
    };

    Platform::Millis HoldingTime();
    /// Waits until the network has answered every request, and gives its news of progress.
    std::vector<Platform::HttpNews> Gather();

    Platform::Http& _network;
    std::mt19937_64 _random;
    std::map<int, Held> _held;
};

} // namespace Tests
