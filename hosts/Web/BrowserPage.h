#pragma once

#include "platform/Host/Page.h"

#include <map>

namespace Hosts {

/// The scripts of the page, reached through JSON: a function's arguments and its result cross as JSON texts. What
/// the game exposes becomes a function of the page's `BosswickGame`, whose calls wait for the next frame.
class BrowserPage final : public Platform::Page
{
public:
    Platform::Value Call(const std::string& function, const Platform::List& arguments) override;
    void Expose(const std::string& name, std::function<void(const Platform::List&)> function) override;

    /// Runs the calls that the page has made since the last frame.
    void Deliver();

private:
    std::map<std::string, std::function<void(const Platform::List&)>, std::less<>> _exposed;
};

} // namespace Hosts
