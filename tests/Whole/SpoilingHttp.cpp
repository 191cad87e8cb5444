/*
 * Sends requests on through a paced network and damages the replies of one chosen script. Start
 * marks the transfers that match, and Poll takes each mark off when its reply arrives and spoils
 * that reply. An empty `_block` means that the whole reply goes wrong; otherwise one block of it
 * does. Poll goes by the fault or block set at that moment, so a transfer marked before Heal is
 * still spoiled after it.
 */
#include "SpoilingHttp.h"

#include "platform/Net/Url.h"

#include <nlohmann/json.hpp>

namespace Tests {
namespace {

using Json = nlohmann::json;

/// Each value as one of another type: a text for a number or a flag, a number for a text (such as a date), an
/// object for a list; objects keep their keys.
Json SwapTypes(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::object: {
        Json swapped = Json::object();
        for (const auto& [key, inner] : value.items())
            swapped[key] = SwapTypes(inner);
        return swapped;
    }
    // A list of three becomes `{"rows": 3}`: code that walks a list finds an object instead.
    case Json::value_t::array: return Json{{"rows", value.size()}};
    case Json::value_t::string: return 7;
    case Json::value_t::null: return Json::array();
    // Numbers and flags end up here, so `{"id": 5, "name": "Rex"}` becomes `{"id": "seven",
    // "name": 7}`.
    default: return "seven";
    }
}

} // namespace

std::string_view NameOf(Fault fault)
{
    switch (fault) {
    case Fault::Refused: return "Refused";
    case Fault::NoAnswer: return "NoAnswer";
    case Fault::ServerError: return "ServerError";
    case Fault::EmptyBody: return "EmptyBody";
    case Fault::NotJson: return "NotJson";
    case Fault::CutOff: return "CutOff";
    case Fault::EmptyObject: return "EmptyObject";
    case Fault::WrongTypes: return "WrongTypes";
    }
    return "?";
}

void SpoilingHttp::Start(int transfer, const Platform::HttpRequest& request)
{
    // Noted before the request is sorted, so the secrets of unspoiled requests are collected too.
    NoteSecrets(request);
    if (!IsSpoiled(request))
        return _paced.Start(transfer, request);
    _spoiled.insert(transfer);
    // For a block the request goes out unchanged. Its hit is counted only in SpoilBlockOf, once
    // the reply proves to hold the block.
    if (!_block.empty())
        return _paced.Start(transfer, request);
    ++_hits;
    // The network never hears of this transfer, so no reply can come; its mark stays until Cancel.
    if (_fault == Fault::NoAnswer)
        return;
    Platform::HttpRequest sent = request;
    if (_fault == Fault::Refused) {
        const std::string_view url = request.url;
        // The search starts behind the double slash, so the scheme's own slashes are skipped, and
        // script and query are kept. The address needs a slash after its host, or substr throws.
        const auto path = url.find('/', url.find("//") + 2);
        sent.url = "http://127.0.0.1:1" + std::string(url.substr(path));
    }
    _paced.Start(transfer, sent);
}

void SpoilingHttp::Cancel(int transfer)
{
    // Without this, a later transfer under the same number would inherit the mark.
    _spoiled.erase(transfer);
    _paced.Cancel(transfer);
}

std::vector<Platform::HttpNews> SpoilingHttp::Poll()
{
    _paced.Gather();
    std::vector<Platform::HttpNews> news = _paced.Poll();
    for (Platform::HttpNews& item : news) {
        // The order matters: news without a reply must not use up the mark, which has to last
        // until the reply itself comes.
        if (!item.reply || !_spoiled.erase(item.transfer))
            continue;
        if (_block.empty())
            SpoilReply(*item.reply);
        else
            SpoilBlockOf(*item.reply);
    }
    return news;
}

void SpoilingHttp::NoteSecrets(const Platform::HttpRequest& request)
{
    const Platform::Record fields =
        Platform::Url::DecodeForm(request.method == "GET" ? Platform::Url::Query(request.url) : request.form);
    // A missing or empty value is passed over, so an empty text never counts as a secret.
    for (const char* key : {"token", "access_token"})
        if (fields.Has(key) && !fields[key].ToText().empty())
            _secrets.insert(fields[key].ToText());
}

bool SpoilingHttp::IsSpoiled(const Platform::HttpRequest& request) const
{
    // Every text ends with an empty one, so without the first check a healed network would spoil
    // everything.
    return !_script.empty() && Platform::Url::WithoutQuery(request.url).ends_with(_script);
}

void SpoilingHttp::SpoilReply(Platform::HttpReply& reply) const
{
    // A transfer that failed by itself keeps its error. Refused ends here too, if its connection
    // fails as intended.
    if (!reply.error.empty())
        return;
    std::string& body = reply.body;
    switch (_fault) {
    case Fault::Refused:
    case Fault::NoAnswer: break;
    case Fault::ServerError:
        reply.status = 500;
        body = "<html><body>Internal Server Error</body></html>";
        break;
    case Fault::EmptyBody: body.clear(); break;
    case Fault::NotJson: body = "<html><body>The server is busy. Try again later.</body></html>"; break;
    // Rounds down: of 7 bytes, 3 remain.
    case Fault::CutOff: body.resize(body.size() / 2); break;
    case Fault::EmptyObject: body = "{}"; break;
    case Fault::WrongTypes: {
        // Parsing without exceptions: a body that is not JSON gives a discarded value and is
        // replaced by a bare word, which is not JSON either.
        const Json good = Json::parse(body, nullptr, false);
        body = good.is_discarded() ? "seven" : SwapTypes(good).dump();
        break;
    }
    }
}

void SpoilingHttp::SpoilBlockOf(Platform::HttpReply& reply)
{
    Json body = Json::parse(reply.body, nullptr, false);
    // Unless the block could be changed, the reply keeps its exact bytes and no hit is counted.
    if (reply.error.empty() && SpoilBlock(body, _block, _spoiling)) {
        reply.body = body.dump();
        ++_hits;
    }
}

} // namespace Tests
