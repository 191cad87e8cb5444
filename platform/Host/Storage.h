#pragma once

#include <optional>
#include <string>

namespace Platform {

/// Texts that outlast the run, readable by the player alone. A name may be any text.
class Storage
{
public:
    virtual ~Storage() = default;

    virtual std::optional<std::string> Read(const std::string& name) = 0;

    /// Stores all of the text, or raises an error and leaves the old one as it was.
    virtual void Write(const std::string& name, const std::string& text) = 0;
};

} // namespace Platform
