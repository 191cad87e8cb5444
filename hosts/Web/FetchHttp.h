#pragma once

#include "platform/Host/Http.h"

namespace Hosts {

/// Carries requests with the browser's fetch. The page's script holds each reply until `Poll` takes it; it tells no
/// share of a reply on the way.
class FetchHttp : public Platform::Http
{
public:
    void Start(int transfer, const Platform::HttpRequest& request) override;
    void Cancel(int transfer) override;
    std::vector<Platform::HttpNews> Poll() override;
};

} // namespace Hosts
