#pragma once

#include "platform/Core/Object.h"
#include "platform/Host/Asset.h"

#include <map>

namespace Platform {

/// Finds the files compiled into the program.
///
/// A file whose name begins with a capital letter is a class, which code reaches by that name in whichever folder
/// it lies. Other files are parts, which clips reach by their path.
class Assets : public Object
{
public:
    using Index = std::map<std::string_view, const Asset*>;

    /// Raises an error when two files claim one class.
    Assets();

    static const Assets& Current();

    const Index& ByPath() const { return _byPath; }
    /// A clip file, or else a picture that is a clip by itself.
    const Index& ClipClasses() const { return _clips; }
    const Index& SoundClasses() const { return _sounds; }

    /// Null when there is none.
    static const Asset* Find(const Index& index, std::string_view key);

private:
    Index _byPath;
    Index _clips;
    Index _sounds;
};

} // namespace Platform
