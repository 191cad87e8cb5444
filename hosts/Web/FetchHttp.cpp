/*
 * Starts and cancels the script's transfers by the caller's numbers, and collects replies in two
 * steps: `Poll` takes a JSON list of what has come, then `ReplyOf` fetches each body separately as
 * raw bytes.
 */
#include "hosts/Web/FetchHttp.h"

#include "hosts/Web/Browser.h"
#include "platform/Data/Json.h"

extern "C"
{
    void bosswick_http_start(int transfer, const char* url, const char* method, const char* form);
    void bosswick_http_cancel(int transfer);
    char* bosswick_http_take_news();
    void bosswick_http_take_body(int transfer, char* into);
}

namespace Hosts {

using namespace Platform;

namespace {

HttpReply ReplyOf(const Value& news)
{
    const int transfer = news["transfer"].ToInteger();
    // The buffer must have its full size before the script copies into it, since the script gets
    // only the address. A size of 0 gives an empty body.
    std::string body(static_cast<std::size_t>(news["size"].ToInteger()), '\0');
    bosswick_http_take_body(transfer, body.data());
    return HttpReply{news["status"].ToInteger(), std::move(body), news["error"].ToText()};
}

} // namespace

void FetchHttp::Start(int transfer, const HttpRequest& request)
{
    bosswick_http_start(transfer, request.url.c_str(), request.method.c_str(), request.form.c_str());
}

void FetchHttp::Cancel(int transfer)
{
    bosswick_http_cancel(transfer);
}

std::vector<HttpNews> FetchHttp::Poll()
{
    // [{"transfer", "status", "error", "size"}], one for each reply.
    const auto text = Browser::Take(bosswick_http_take_news());
    // No text means no news, so there is nothing to parse.
    if (!text)
        return {};
    std::vector<HttpNews> news;
    for (const Value& item : Json::Parse(*text).AsList())
        news.push_back({item["transfer"].ToInteger(), 1, ReplyOf(item)});
    return news;
}

} // namespace Hosts
