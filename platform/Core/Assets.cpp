/*
 * Sorts the run's assets once into tables by path, clip class and sound class, shared as a
 * singleton of the run. The tables point into the run's asset list, which must therefore outlive
 * them.
 */
#include "platform/Core/Assets.h"

#include "platform/Core/Error.h"
#include "platform/Core/Run.h"

namespace Platform {

Assets::Assets()
{
    Index pictures;
    for (const Asset& asset : Run::Current().Settings().assets) {
        _byPath.emplace(asset.path, &asset);
        const std::string_view name = asset.Name();
        if (name.empty() || name[0] < 'A' || name[0] > 'Z')
            continue;
        Index& classes = asset.path.starts_with("Sounds/") ? _sounds
                         : asset.path.starts_with("Art/")  ? pictures
                                                           : _clips;
        if (const auto [other, isNew] = classes.emplace(name, &asset); !isNew)
            throw Error(std::string(asset.path) + " and " + std::string(other->second->path) + " name the same class.");
    }
    // Merging skips names that are already there, so where a clip and a picture are both named
    // Hero, the clip wins and no error is raised.
    _clips.merge(pictures);
}

const Assets& Assets::Current()
{
    return PerRun<Assets>();
}

const Asset* Assets::Find(const Index& index, std::string_view key)
{
    const auto found = index.find(key);
    return found == index.end() ? nullptr : found->second;
}

} // namespace Platform
