#pragma once

#include <string>

namespace Platform {

class Device
{
public:
    virtual ~Device() = default;

    virtual void Log(const std::string& line) = 0;
    virtual void SetKeepAwake(bool isAwake) = 0;
    /// In the browser window of that name, where there is such a thing.
    virtual void OpenUrl(const std::string& url, const std::string& window) = 0;

    /// The operating system, such as "Linux".
    virtual std::string SystemName() const = 0;
    /// The bytes that the process holds.
    virtual std::size_t MemoryInUse() const = 0;
};

} // namespace Platform
