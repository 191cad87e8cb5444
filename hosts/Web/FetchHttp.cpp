#include "hosts/Web/FetchHttp.h"

// To be carried by fetch.

namespace Hosts {

using namespace Platform;

void FetchHttp::Start(int /*transfer*/, const HttpRequest& /*request*/) {}

void FetchHttp::Cancel(int /*transfer*/) {}

std::vector<HttpNews> FetchHttp::Poll()
{
    return {};
}

} // namespace Hosts
