#pragma once

#include <cstdint>

namespace Hosts {

/// Keeps one of SDL's subsystems started.
class SdlSubsystem
{
public:
    explicit SdlSubsystem(std::uint32_t subsystem);
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

    bool IsStarted() const { return _isStarted; }

private:
    std::uint32_t _subsystem;
    bool _isStarted;
};

} // namespace Hosts
