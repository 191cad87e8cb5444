#pragma once

#include <string_view>

namespace Platform {

/// A file compiled into the program. It stays at one address for the whole run.
struct Asset
{
    std::string_view path; ///< Such as "Art/Cats/Cat_mc1.svg".
    std::string_view bytes;

    /// The file's name without its folder and ending.
    constexpr std::string_view Name() const
    {
        const std::string_view file = path.substr(path.rfind('/') + 1);
        return file.substr(0, file.rfind('.'));
    }
};

} // namespace Platform
