/*
 * Carries an HTTP request through one or two attempts and reports the outcome from the loop. An
 * attempt enters the loader in the run's table under a new number, which the host's news then
 * quotes. Delivery hands on that news by number, then fails the loaders whose deadline has passed.
 * Success, failure and cancelling all first take the loader out of the table and set its deadline
 * to NEVER.
 */
#include "platform/Net/HttpLoader.h"

#include "platform/Core/Run.h"
#include "platform/Host/Host.h"
#include "platform/Net/Url.h"

#include <algorithm>

namespace Platform {

Ref<HttpLoader> HttpLoader::Start(HttpLoad load)
{
    auto loader = Ref<HttpLoader>::Adopt(new HttpLoader(std::move(load)));
    loader->Attempt(loader->_load.request);
    return loader;
}

std::string HttpLoader::Describe(const HttpRequest& request)
{
    return request.method + " " + std::string(Url::WithoutQuery(request.url));
}

void HttpLoader::Cancel()
{
    if (PerRun<Transfers>()._loaders.erase(_transfer))
        CurrentHost().http.Cancel(_transfer);
    _deadline = NEVER;
}

void HttpLoader::Attempt(const HttpRequest& request)
{
    auto& transfers = PerRun<Transfers>();
    _transfer = ++transfers._transfersBegun;
    transfers._loaders.emplace(_transfer, this);
    if (Url::IsAllowed(request.url)) {
        _deadline = Run::Current().HostTime() + TIME_OUT;
        _reasonAtDeadline = "No answer within 30 seconds";
        CurrentHost().http.Start(_transfer, request);
    } else {
        // Due at once, so the refusal is reported by a later delivery, like other failures, and
        // not from inside the call that started the load.
        _deadline = Now();
        _reasonAtDeadline = "Only HTTPS is allowed, or plain HTTP to this machine";
    }
}

void HttpLoader::Hear(const HttpNews& news)
{
    if (!news.reply)
        return _load.onProgress(std::clamp(news.progress, 0.0, 1.0));
    const HttpReply& reply = *news.reply;
    if (!reply.error.empty())
        return Fail(reply.error);
    if (reply.status / 100 != 2)
        return Fail("HTTP status " + std::to_string(reply.status));

    Run::Guard([&] { _load.onProgress(1); });
    if (_deadline == NEVER)
        return; // The progress callback has cancelled.
    Cancel();
    _load.onComplete(reply.body);
}

void HttpLoader::Fail(const std::string& reason)
{
    Cancel();
    // Taking the alternate out leaves none for a second failure, which then reaches the callback.
    // The new attempt gets its own number and a full time-out, and late news under the old number
    // finds no loader.
    if (const auto alternate = std::exchange(_load.alternate, std::nullopt))
        Attempt(*alternate);
    else
        _load.onFailure(reason);
}

Millis Transfers::NextDeadline() const
{
    Millis deadline = NEVER;
    for (const auto& entry : _loaders)
        deadline = std::min(deadline, entry.second->_deadline);
    return deadline;
}

void Transfers::Deliver()
{
    // News comes first: a reply that arrived while the game was stalled has not timed out.
    for (const HttpNews& news : CurrentHost().http.Poll()) {
        if (const auto entry = _loaders.find(news.transfer); entry != _loaders.end())
            Run::Guard([&news, loader = entry->second] { loader->Hear(news); });
        Object::DestroyUnowned();
    }
    if (NextDeadline() > Now())
        return;
    // Walks a copy, because failing erases the loader's entry and may add one for the alternate.
    for (const auto& entry : std::map(_loaders)) {
        const Ref<HttpLoader>& loader = entry.second;
        if (loader->_deadline <= Now())
            Run::Guard([&] { loader->Fail(loader->_reasonAtDeadline); });
    }
}

} // namespace Platform
