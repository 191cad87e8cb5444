/*
 * Finds, reads and caches clip definitions and drawings. Reading a clip may come back into
 * Definition for a nested clip and into Art for a picture, so both caches can grow in the middle
 * of a read. An SVG file that is asked for as a class becomes a clip with a single picture.
 */
#include "platform/Clips/ClipLibrary.h"

#include "platform/Clips/ClipReader.h"
#include "platform/Core/Assets.h"
#include "platform/Data/Xml.h"
#include "platform/Display/Picture.h"

namespace Platform {
namespace {

Rect DeclaredBounds(const Asset& svg)
{
    try {
        const Record attributes = XmlElement::Parse(svg.bytes).attributes;
        const Rect bounds{0, 0, attributes["width"].ToNumber(), attributes["height"].ToNumber()};
        if (bounds.IsEmpty())
            throw Error("width, height: expected plain numbers above 0.");
        return bounds;
    } catch (const Error& error) {
        throw Error(std::string(svg.path) + ": " + error.what());
    }
}

} // namespace

std::shared_ptr<const ClipDefinition> ClipLibrary::Definition(std::string_view className)
{
    const Asset* file = Assets::Find(Assets::Current().ClipClasses(), className);
    if (!file)
        throw Error("There is no clip \"" + std::string(className) + "\".");

    // The null goes in before the read, so a clip that reaches itself through its children finds
    // it and fails instead of recursing without end. A std::map keeps this entry valid while
    // nested reads add others.
    const auto [entry, isNew] = _definitions.emplace(file, nullptr);
    if (isNew) {
        try {
            entry->second = std::make_shared<ClipDefinition>(Read(*file));
        } catch (...) {
            // A null left behind would make the next request report a clip inside itself, not the
            // real error.
            _definitions.erase(entry);
            throw;
        }
    }
    if (!entry->second)
        throw Error("The clip \"" + std::string(className) + "\" lies inside itself.");
    return entry->second;
}

DrawingPtr ClipLibrary::Art(const Asset& svg, const std::optional<Insets>& border)
{
    using Sides = std::vector<double>;
    // The same file with another border is another drawing; an empty list stands for no border.
    DrawingPtr& art = _art[{&svg, border ? Sides{border->left, border->top, border->right, border->bottom} : Sides{}}];
    if (!art) {
        // If this throws, the entry stays null and the next call tries again.
        const Rect bounds = DeclaredBounds(svg);
        art = Drawing::Make(Drawing::Sheet{{{Drawing::Make(Drawing::Svg{&svg}, bounds)}}, border}, bounds);
    }
    return art;
}

ClipDefinition ClipLibrary::Read(const Asset& file)
{
    ClipDefinition definition;
    if (file.path.ends_with(".svg"))
        definition.children.emplace_back([art = Art(file)] { return New<Picture>(art); });
    else
        definition = ReadClip(file);
    definition.className = file.Name();
    return definition;
}

} // namespace Platform
