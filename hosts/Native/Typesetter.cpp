/*
 * Measures and draws lines of text with Pango. FaceOf makes one layout for each family, weight and
 * slant and keeps it, and Set puts a text into that layout at the fixed SET_SIZE. Width, Metrics
 * and Draw then scale the result to the font's own size, which is why the size is no part of the
 * key.
 */
#include "hosts/Native/Typesetter.h"

namespace Hosts {

using namespace Platform;

namespace {

constexpr double SET_SIZE = 100;

// Pango has 1024 units to one: 51200 units are 50 at the set size, and a font of size 14 makes
// that 50 * 14 / 100 = 7.
double Scaled(int pangoUnits, const Font& font)
{
    return pango_units_to_double(pangoUnits) * font.size / SET_SIZE;
}

} // namespace

Typesetter::Typesetter() : _context(pango_font_map_create_context(pango_cairo_font_map_get_default()))
{
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    // Hinting and rounding would fit the glyphs to whole pixels at the set size, and the measures
    // would no longer scale evenly.
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(_context.get(), options.get());
    pango_context_set_round_glyph_positions(_context.get(), false);
}

double Typesetter::Width(const std::string& text, const Font& font)
{
    PangoRectangle extent;
    // The logical extent is taken, not the ink, so that spaces at the ends count too.
    pango_layout_line_get_extents(Set(text, font), nullptr, &extent);
    return Scaled(extent.width, font);
}

FontMetrics Typesetter::Metrics(const Font& font)
{
    const FontMetrics& set = FaceOf(font).metrics;
    return {set.ascent * font.size / SET_SIZE, set.descent * font.size / SET_SIZE};
}

void Typesetter::Draw(cairo_t* cairo, const std::string& text, const Font& font)
{
    // As outlines: Cairo would put glyphs on whole pixels, which spaces small text unevenly.
    cairo_scale(cairo, font.size / SET_SIZE, font.size / SET_SIZE);
    cairo_move_to(cairo, 0, 0);
    pango_cairo_layout_line_path(cairo, Set(text, font));
    cairo_fill(cairo);
}

Typesetter::Face& Typesetter::FaceOf(const Font& font)
{
    // A new key gets an empty Face, and the missing layout shows that it has yet to be set up.
    // References into the map stay valid as others are added.
    Face& face = _faces[{font.family, font.isBold, font.isItalic}];
    if (face.layout)
        return face;

    // A family that is not installed is replaced by the default one, which is set bold whatever
    // the font asks.
    const bool isGameFont = font.family == Font::GAME_FAMILY ||
                            !pango_font_map_get_family(pango_context_get_font_map(_context.get()), font.family.c_str());
    const Owned<PangoFontDescription, pango_font_description_free> description(pango_font_description_new());
    pango_font_description_set_family(description.get(), (isGameFont ? Font() : font).family.c_str());
    pango_font_description_set_weight(description.get(),
                                      isGameFont || font.isBold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description.get(), font.isItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // An absolute size does not depend on the screen's resolution.
    pango_font_description_set_absolute_size(description.get(), SET_SIZE * PANGO_SCALE);

    face.layout.reset(pango_layout_new(_context.get()));
    pango_layout_set_font_description(face.layout.get(), description.get());
    pango_layout_set_single_paragraph_mode(face.layout.get(), true);
    // The logical height comes from the font and not from the letter, so one sample serves for
    // every text in this face.
    pango_layout_set_text(face.layout.get(), "x", -1);
    PangoRectangle extent;
    pango_layout_line_get_extents(pango_layout_get_line_readonly(face.layout.get(), 0), nullptr, &extent);
    face.metrics = {pango_units_to_double(PANGO_ASCENT(extent)), pango_units_to_double(PANGO_DESCENT(extent))};
    return face;
}

// The line belongs to the face's shared layout, so it must be used before the next text is set
// there.
PangoLayoutLine* Typesetter::Set(const std::string& text, const Font& font)
{
    PangoLayout* layout = FaceOf(font).layout.get();
    pango_layout_set_text(layout, text.c_str(), -1);
    return pango_layout_get_line_readonly(layout, 0);
}

} // namespace Hosts
