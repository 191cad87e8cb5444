#pragma once

#include "platform/Core/EventDispatcher.h"

namespace Platform {

/// The program as the device sees it. Sends `ACTIVATE`, `DEACTIVATE`, `KEY_DOWN` and `UNCAUGHT_ERROR`.
class Application : public EventDispatcher
{
public:
    static Application& Current();

    bool IsMobile() const;
    std::string SystemName() const;
    std::size_t MemoryInUse() const;

    void SetKeepAwake(bool isAwake);
    void OpenUrl(const std::string& url, const std::string& window);

    /// Writes a line for whoever looks into a problem; the player does not see it.
    void Warn(const std::string& text);
    void ReportUncaught(const std::string& text);

    /// Asks the host to end the run once this tick is over.
    void Exit() { _hasExited = true; }
    bool HasExited() const { return _hasExited; }

private:
    bool _hasExited = false;
    bool _isReporting = false;
};

} // namespace Platform
