#pragma once

#include "hosts/Headless/HeadlessHost.h"

namespace Tests {

/// A network on which the test itself answers, in any order or never.
class CannedHttp : public Platform::Http
{
public:
    /// For a run on this network.
    Hosts::HeadlessSettings Settings() { return {.network = this, .patience = {}}; }

    void Start(int transfer, const Platform::HttpRequest& request) override { open[transfer] = request; }
    void Cancel(int transfer) override { open.erase(transfer); }
    std::vector<Platform::HttpNews> Poll() override { return std::exchange(_news, {}); }

    /// Answers the oldest open request whose address holds the text, and tells whether there was one.
    bool Answer(std::string_view inAddress, const Platform::HttpReply& reply)
    {
        const auto request = std::find_if(open.begin(), open.end(), [&](const auto& entry) {
            return entry.second.url.find(inAddress) != std::string::npos;
        });
        if (request == open.end())
            return false;
        _news.push_back({request->first, 1, reply});
        open.erase(request);
        return true;
    }

    std::map<int, Platform::HttpRequest> open;

private:
    std::vector<Platform::HttpNews> _news;
};

} // namespace Tests
