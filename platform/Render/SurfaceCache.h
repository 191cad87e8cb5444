#pragma once

#include "platform/Render/Drawing.h"

#include <unordered_map>

namespace Platform {

/// The pixels made of drawings, for as long as the drawings live and there is room.
class SurfaceCache
{
public:
    /// Everything but the drawing that the pixels depend on.
    struct Variant
    {
        Matrix matrix;
        PixelSize size;
        Point unit;
        bool snaps = true;

        bool operator==(const Variant&) const = default;
    };

    /// Null when they have to be made.
    std::shared_ptr<const Surface> Find(const DrawingPtr& drawing, const Variant& variant);
    void Add(const DrawingPtr& drawing, const Variant& variant, std::shared_ptr<const Surface> surface);

    /// Lets go of the longest unused until the rest fits. What was used since the last call always stays.
    void Trim(std::size_t budget);
    std::size_t Bytes() const { return _bytes; }

private:
    using Key = std::pair<const Drawing*, Variant>;

    struct Hash
    {
        std::size_t operator()(const Key& key) const;
    };

    struct Entry
    {
        std::weak_ptr<const Drawing> drawing; ///< Also keeps the key's address from being used again.
        std::shared_ptr<const Surface> surface;
        std::uint64_t lastUsed = 0;
    };

    using Entries = std::unordered_map<Key, Entry, Hash>;

    Entries::iterator Drop(Entries::iterator entry);

    Entries _entries;
    std::size_t _bytes = 0;
    std::uint64_t _round = 0;
};

} // namespace Platform
