#pragma once

#include "platform/Host/Storage.h"

namespace Hosts {

/// Keeps each text in the page's local storage, under the game's own prefix.
class BrowserStorage : public Platform::Storage
{
public:
    std::optional<std::string> Read(const std::string& name) override;
    void Write(const std::string& name, const std::string& text) override;
};

} // namespace Hosts
