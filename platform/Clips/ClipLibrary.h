#pragma once

#include "platform/Clips/ClipDefinition.h"

#include <map>

namespace Platform {

/// Reads each clip and picture once, when it is first wanted.
class ClipLibrary : public Object
{
public:
    std::shared_ptr<const ClipDefinition> Definition(std::string_view className);

    /// An SVG file at the size that it declares.
    DrawingPtr Art(const Asset& svg, const std::optional<Insets>& border = std::nullopt);

private:
    ClipDefinition Read(const Asset& file);

    /// Null while the class is being read.
    std::map<const Asset*, std::shared_ptr<const ClipDefinition>> _definitions;
    std::map<std::pair<const Asset*, std::vector<double>>, DrawingPtr> _art;
};

} // namespace Platform
