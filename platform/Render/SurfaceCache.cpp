/*
 * Stores finished surfaces by drawing address and variant, and keeps count of their bytes. A round
 * lasts from one Trim to the next: Find and Add stamp entries with the current round, and Trim
 * spares entries with that stamp when it makes room. Add and Drop both measure with BytesOf, so
 * what was added is taken off again in full.
 */
#include "platform/Render/SurfaceCache.h"

#include <algorithm>

namespace Platform {
namespace {

std::size_t BytesOf(const Surface& surface)
{
    constexpr std::size_t BOOKKEEPING = 1024;
    return static_cast<std::size_t>(PixelRect::Of(surface.Size()).Area()) * sizeof(std::uint32_t) + BOOKKEEPING;
}

} // namespace

std::size_t SurfaceCache::Hash::operator()(const Key& key) const
{
    // Variants that differ only in parts left out here share a hash, and the equality of the keys
    // tells them apart.
    const auto& [drawing, variant] = key;
    const auto shape = static_cast<std::size_t>(ToPixel(variant.matrix.b * 4096));
    return std::hash<const Drawing*>()(drawing) + ((shape * 31 + variant.size.width) * 31 + variant.size.height) * 31;
}

std::shared_ptr<const Surface> SurfaceCache::Find(const DrawingPtr& drawing, const Variant& variant)
{
    const auto found = _entries.find({drawing.get(), variant});
    if (found == _entries.end())
        return nullptr;
    found->second.lastUsed = _round;
    return found->second.surface;
}

void SurfaceCache::Add(const DrawingPtr& drawing, const Variant& variant, std::shared_ptr<const Surface> surface)
{
    // Measured before the next statement moves the surface away.
    _bytes += BytesOf(*surface);
    _entries.emplace(Key(drawing.get(), variant), Entry{drawing, std::move(surface), _round});
}

void SurfaceCache::Trim(std::size_t budget)
{
    for (auto entry = _entries.begin(); entry != _entries.end();)
        entry = entry->second.drawing.expired() ? Drop(entry) : std::next(entry);

    if (_bytes > budget) {
        // Erasing from an unordered_map leaves its other iterators valid, so these survive each
        // Drop. With a budget of 800, dropping starts above 800 bytes and ends at 700 or when
        // nothing idle is left.
        std::vector<Entries::iterator> idle;
        for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
            if (entry->second.lastUsed != _round)
                idle.push_back(entry);
        }
        std::sort(idle.begin(), idle.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
        // Making more room than is needed spares the next frames this search.
        for (auto entry = idle.begin(); entry != idle.end() && _bytes > budget / 8 * 7; ++entry)
            Drop(*entry);
    }
    ++_round;
}

SurfaceCache::Entries::iterator SurfaceCache::Drop(Entries::iterator entry)
{
    _bytes -= BytesOf(*entry->second.surface);
    return _entries.erase(entry);
}

} // namespace Platform
