#include "HeldHttp.h"

#include "platform/Core/Run.h"
#include "platform/Core/Timer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace Tests {

using namespace Platform;

void HeldHttp::Start(int transfer, const HttpRequest& request)
{
    const Millis holding = HoldingTime();
    _held[transfer] = {Now() + holding, std::nullopt};
    // The loop knows only its own deadlines, and on a quiet screen it would leap past the reply to the request's
    // time-out: an alarm that does nothing stops its clock when the reply falls due.
    Run::Current().Keep(*Timer::After(holding, [](Event& tick) { Run::Current().Release(tick.Target<Timer>()); }));
    _network.Start(transfer, request);
}

void HeldHttp::Cancel(int transfer)
{
    _held.erase(transfer);
    _network.Cancel(transfer);
}

std::vector<HttpNews> HeldHttp::Poll()
{
    std::vector<HttpNews> news = Gather();
    std::vector<HttpNews> due;
    for (auto entry = _held.begin(); entry != _held.end();) {
        if (entry->second.reply && entry->second.dueAt <= Now()) {
            due.push_back(std::move(*entry->second.reply));
            entry = _held.erase(entry);
        } else {
            ++entry;
        }
    }
    std::shuffle(due.begin(), due.end(), _random);
    news.insert(news.end(), std::make_move_iterator(due.begin()), std::make_move_iterator(due.end()));
    return news;
}

Millis HeldHttp::HoldingTime()
{
    // Most replies come soon, some late, a few after the player has done much else.
    const auto between = [&](Millis low, Millis high) { return std::uniform_int_distribution(low, high)(_random); };
    const Millis chance = between(0, 99);
    if (chance < 60)
        return between(0, 300);
    return chance < 95 ? between(300, 3000) : between(3000, MOST_HELD);
}

std::vector<HttpNews> HeldHttp::Gather()
{
    // The stand-in answers on loopback: a reply that takes longer than this is lost for good.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    const auto isAwaited = [&] {
        return std::any_of(_held.begin(), _held.end(), [](const auto& entry) { return !entry.second.reply; });
    };
    std::vector<HttpNews> progress;
    while (isAwaited() && std::chrono::steady_clock::now() < giveUp) {
        for (HttpNews& news : _network.Poll()) {
            const auto held = _held.find(news.transfer);
            if (held == _held.end())
                continue;
            if (news.reply)
                held->second.reply = std::move(news);
            else
                progress.push_back(std::move(news));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return progress;
}

} // namespace Tests
