#pragma once

#include "game/Namespace.h"
#include "platform/Core/Configuration.h"

#include <string>
#include <string_view>

namespace BosswickCom {

/// A path on the game server, which becomes a whole address when it is used: the server is one of the run's settings.
class ServerAddress
{
public:
    constexpr explicit ServerAddress(std::string_view path) : _path(path) {}

    std::string Url() const { return Configuration::Current().serverAddress + std::string(_path); }
    operator std::string() const { return Url(); }

    constexpr std::string_view Path() const { return _path; }

private:
    std::string_view _path;
};

} // namespace BosswickCom
