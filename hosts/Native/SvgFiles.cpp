/*
 * Renders SVG assets into a Cairo context through librsvg. Draw gets the parsed handle from
 * Parsed, which keeps a list with the last used in front, and either step throws an Error with the
 * asset's path when it fails.
 */
#include "hosts/Native/SvgFiles.h"

#include "platform/Core/Error.h"

#include <algorithm>

namespace Hosts {

using namespace Platform;

namespace {

constexpr std::size_t MOST_KEPT = 32;

// Takes over the error and frees it once the message has been copied. It may be null.
[[noreturn]] void Fail(const Asset& svg, GError* error)
{
    const Owned<GError, g_error_free> owned(error);
    throw Error(std::string(svg.path) + ": " + (error ? error->message : "cannot be drawn"));
}

} // namespace

void SvgFiles::Draw(cairo_t* cairo, const Asset& svg, Point size)
{
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(Parsed(svg), cairo, &viewport, &error))
        Fail(svg, error);
}

RsvgHandle* SvgFiles::Parsed(const Asset& svg)
{
    // Entries are known by the asset's address, so an asset must stay in place and unchanged while
    // it may be kept.
    const auto kept = std::find_if(_latest.begin(), _latest.end(), [&](auto& entry) { return entry.first == &svg; });
    if (kept != _latest.end()) {
        // Splicing moves the entry without a copy, and the iterator stays valid for the next line.
        _latest.splice(_latest.begin(), _latest, kept);
        return kept->second.get();
    }

    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(svg.bytes.data());
    RsvgHandle* handle = rsvg_handle_new_from_data(bytes, svg.bytes.size(), &error);
    if (!handle)
        Fail(svg, error);
    // With 32 kept, a 33rd pushes out the one unused for longest. The handle returned is only
    // lent, and a later call may free it.
    _latest.emplace_front(&svg, handle);
    if (_latest.size() > MOST_KEPT)
        _latest.pop_back();
    return handle;
}

} // namespace Hosts
