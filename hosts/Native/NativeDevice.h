#pragma once

#include "platform/Host/Device.h"

namespace Hosts {

/// What the desktop and the headless host both know of the machine.
class NativeDevice : public Platform::Device
{
public:
    std::string SystemName() const override;
    std::size_t MemoryInUse() const override;
};

} // namespace Hosts
