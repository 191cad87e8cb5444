#pragma once

#include "platform/Host/Http.h"

#include <map>
#include <memory>

namespace Hosts {

/// Carries requests side by side with libcurl, on the calling thread.
class CurlHttp : public Platform::Http
{
public:
    CurlHttp();
    ~CurlHttp() override;

    void Start(int transfer, const Platform::HttpRequest& request) override;
    void Cancel(int transfer) override;
    std::vector<Platform::HttpNews> Poll() override;

    /// Whether `Poll` should be called again soon.
    bool IsBusy() const { return !_transfers.empty(); }

private:
    class Transfer;

    std::shared_ptr<void> _multi;
    std::map<int, std::unique_ptr<Transfer>> _transfers;
};

} // namespace Hosts
