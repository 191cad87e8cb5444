#pragma once

#include "platform/Core/Object.h"

#include <string>

namespace Platform {

/// Where the game finds the servers that it talks to. Each entry point sets it before the game starts.
struct Configuration : Object
{
    static Configuration& Current();

    std::string serverAddress; ///< Such as "http://127.0.0.1:8080", without a slash at the end.
    std::string socialAddress; ///< Of the social network and the app store.
};

} // namespace Platform
