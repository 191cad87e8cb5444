#pragma once

#include "hosts/Native/Owned.h"
#include "platform/Host/Graphics.h"

#include <librsvg/rsvg.h>

#include <list>

namespace Hosts {

/// Draws SVG files, and keeps the latest of them parsed.
class SvgFiles
{
public:
    void Draw(cairo_t* cairo, const Platform::Asset& svg, Platform::Point size);

private:
    RsvgHandle* Parsed(const Platform::Asset& svg);

    std::list<std::pair<const Platform::Asset*, Owned<RsvgHandle, g_object_unref>>> _latest;
};

} // namespace Hosts
