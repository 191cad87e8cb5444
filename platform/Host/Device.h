#pragma once

#include <string>

namespace Platform {

class Device
{
public:
    virtual ~Device() = default;

    virtual void Log(const std::string& line) = 0;
    virtual void SetKeepAwake(bool isAwake) = 0;
};

} // namespace Platform
