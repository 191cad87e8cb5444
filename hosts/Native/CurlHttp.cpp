/*
 * Runs HTTP requests on one curl multi handle without waiting for them. Start makes a Transfer for
 * the request, and the work goes forward inside Poll: curl hands the bytes to Receive, End turns a
 * finished transfer into a reply, and TakeNews reports that reply or the progress so far. Poll
 * then drops the transfers whose reply it gives out, so it has to be called again and again while
 * IsBusy.
 */
#include "hosts/Native/CurlHttp.h"

#include "hosts/Native/Owned.h"
#include "platform/Data/Texts.h"

#include <curl/curl.h>

#include <utility>

namespace Hosts {

using namespace Platform;

// Curl keeps the address of this object for Receive and Of, so a Transfer must stay where it was
// made.
class CurlHttp::Transfer
{
public:
    Transfer(CURLM* multi, const HttpRequest& request) : _multi(multi), _easy(curl_easy_init())
    {
        CURL* easy = _easy.get();
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        // The first address may be plain HTTP, but a redirect may lead only to HTTPS.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (!ToLower(request.url).starts_with("https://"))
            curl_easy_setopt(easy, CURLOPT_PROXY, ""); // Plain text must not leave this machine.
        if (request.method != "GET") {
            // COPYPOSTFIELDS copies the form, so the request need not outlive this call. It also
            // makes the request a POST, and CUSTOMREQUEST puts the wanted verb in its place.
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.form.c_str());
        }
        curl_multi_add_handle(_multi, easy);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The handle has to leave the multi before it is freed, and _easy frees it only after this
    // body has run.
    ~Transfer() { curl_multi_remove_handle(_multi, _easy.get()); }

    static Transfer& Of(CURL* easy)
    {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        return *transfer;
    }

    void End(CURLcode result)
    {
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // The write error comes from Receive refusing more bytes. A status such as 404 is no error
        // to curl and shows only in the reply's status.
        const char* error = result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result);
        _reply = HttpReply{static_cast<int>(status), std::move(_body), result == CURLE_OK ? "" : error};
    }

    std::optional<HttpNews> TakeNews(int number)
    {
        if (_reply)
            return HttpNews{number, 1, std::move(_reply)};
        curl_off_t loaded = 0;
        curl_off_t total = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_SIZE_DOWNLOAD_T, &loaded);
        curl_easy_getinfo(_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // There is no news while the total is unknown or when nothing has come since the last
        // report. Otherwise 512 bytes of 2048 give 0.25.
        if (total <= 0 || std::exchange(_reported, loaded) == loaded)
            return std::nullopt;
        return HttpNews{number, static_cast<double>(loaded) / static_cast<double>(total)};
    }

private:
    static constexpr std::size_t LARGEST_REPLY = 64 << 20;

    // Curl breaks off the transfer when the count returned is not the count given. The limit is 64
    // << 20 = 67,108,864 bytes, and a body of exactly that size still passes.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self)
    {
        std::string& body = static_cast<Transfer*>(self)->_body;
        return body.append(bytes, count).size() <= LARGEST_REPLY ? count : 0;
    }

    CURLM* _multi;
    Owned<CURL, curl_easy_cleanup> _easy;
    std::string _body;
    curl_off_t _reported = 0;
    std::optional<HttpReply> _reply;
};

CurlHttp::CurlHttp() = default;
CurlHttp::~CurlHttp() = default;

void CurlHttp::Start(int transfer, const HttpRequest& request)
{
    if (!_multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        // The multi must go before the library is shut down. The transfers go earlier still, since
        // _transfers is declared after _multi.
        _multi.reset(curl_multi_init(), [](CURLM* multi) {
            curl_multi_cleanup(multi);
            curl_global_cleanup();
        });
    }
    // If the number is already in use, the old transfer is destroyed and so leaves the multi.
    _transfers[transfer] = std::make_unique<Transfer>(_multi.get(), request);
}

void CurlHttp::Cancel(int transfer)
{
    _transfers.erase(transfer);
}

std::vector<HttpNews> CurlHttp::Poll()
{
    if (!IsBusy())
        return {};
    int remaining = 0;
    curl_multi_perform(_multi.get(), &remaining);
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &remaining))
        Transfer::Of(message->easy_handle).End(message->data.result);

    std::vector<HttpNews> all;
    for (const auto& [number, transfer] : _transfers) {
        if (auto news = transfer->TakeNews(number))
            all.push_back(std::move(*news));
    }
    // Dropped in a loop of its own, because erasing in the loop above would invalidate its
    // iterator.
    for (const HttpNews& news : all) {
        if (news.reply)
            Cancel(news.transfer);
    }
    return all;
}

} // namespace Hosts
