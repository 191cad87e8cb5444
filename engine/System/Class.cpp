/*
 * Finds and makes classes by name at run time. Classes registered for the run sit in one table,
 * which is asked first; a clip of that name is the fallback. Find gives a copy, while Register
 * gives the stored entry, so that what is added to it later is found too.
 */
#include "engine/System/Class.h"

#include "platform/Clips/Clip.h"
#include "platform/Core/Run.h"

#include <map>

namespace TidbitEngine {
namespace {

struct Registry : Object
{
    std::map<std::string, Class, std::less<>> classes;
};

} // namespace

Class Class::OfClip(std::string_view name)
{
    if (!Clip::Exists(name))
        throw Error("There is no clip \"" + std::string(name) + "\".");
    return {std::string(name), [className = std::string(name)] { return Clip::Create(className); }};
}

std::optional<Class> Class::Find(std::string_view name)
{
    const auto& classes = PerRun<Registry>().classes;
    if (const auto found = classes.find(name); found != classes.end())
        return found->second;
    return Clip::Exists(name) ? std::optional(OfClip(name)) : std::nullopt;
}

Class& Class::Register(Class added)
{
    // Registering a name again replaces the whole entry, constants and variables included.
    Class& entry = PerRun<Registry>().classes[added.name];
    return entry = std::move(added);
}

Ref<Object> Class::Make() const
{
    if (!make)
        throw Error(name + " cannot be made by its name.");
    return make();
}

} // namespace TidbitEngine
