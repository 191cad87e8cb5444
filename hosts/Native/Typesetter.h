#pragma once

#include "hosts/Native/Owned.h"
#include "platform/Host/Graphics.h"

#include <pango/pangocairo.h>

#include <map>

namespace Hosts {

/// Measures and draws single lines of plain text. Each is set at one large size and scaled, so that its measures
/// are in proportion at every size.
class Typesetter
{
public:
    Typesetter();

    double Width(const std::string& text, const Platform::Font& font);
    Platform::FontMetrics Metrics(const Platform::Font& font);
    /// With the start of the baseline at the origin.
    void Draw(cairo_t* cairo, const std::string& text, const Platform::Font& font);

private:
    struct Face
    {
        Owned<PangoLayout, g_object_unref> layout;
        Platform::FontMetrics metrics;
    };

    Face& FaceOf(const Platform::Font& font);
    PangoLayoutLine* Set(const std::string& text, const Platform::Font& font);

    Owned<PangoContext, g_object_unref> _context;
    std::map<std::tuple<std::string, bool, bool>, Face> _faces;
};

} // namespace Hosts
