/*
 * Turns a clip file into a definition whose children are functions, each of which makes a fresh
 * object for a new clip. Reader walks the groups of the file, picks a function by the field that
 * tells a child's kind, and adds steps for size, pivot and pose. Values are read and checked
 * during this walk, and the functions keep only the results. Reader also notes the path of each
 * named child, which the timeline uses once the children are known.
 */
#include "platform/Clips/ClipReader.h"

#include "platform/Clips/Clip.h"
#include "platform/Clips/ClipLibrary.h"
#include "platform/Clips/TimelineReader.h"
#include "platform/Core/Assets.h"
#include "platform/Core/Run.h"
#include "platform/Display/CheckBox.h"
#include "platform/Display/Picture.h"
#include "platform/Display/Shape.h"
#include "platform/Text/TextEditor.h"

#include <algorithm>

namespace Platform {
namespace {

using ChildMaker = ClipDefinition::ChildMaker;
using Path = std::vector<std::size_t>;

std::optional<double> OptionalNumber(const ClipField& field)
{
    return field ? std::optional(field.Number()) : std::nullopt;
}

// Clips from one maker share this definition, but each makes children of its own from it.
ChildMaker ClipOf(ClipDefinition definition)
{
    return [shared = std::make_shared<const ClipDefinition>(std::move(definition))] { return New<Clip>(shared); };
}

/// Adds a step to the making of a child.
template <class T = DisplayObject, class F>
ChildMaker Then(ChildMaker make, F step)
{
    // Steps nest, and the innermost runs first: Posed around Sized makes the object, sizes it,
    // then poses it.
    return [make = std::move(make), step = std::move(step)] {
        Ref<DisplayObject> child = make();
        step(Cast<T>(*child));
        return child;
    };
}

ChildMaker Sized(ChildMaker make, const ClipField& child)
{
    const auto width = OptionalNumber(child["width"]);
    const auto height = OptionalNumber(child["height"]);
    // Captures by value, since the maker is called long after the field has gone. A side that is
    // not given is left alone.
    return Then(std::move(make), [=](DisplayObject& object) {
        if (width)
            object.SetWidth(*width);
        if (height)
            object.SetHeight(*height);
    });
}

/// Art with a name or a pivot goes inside a clip of its own, which can take clicks and children and has scale 1.
ChildMaker Wrapped(ChildMaker makeArt, const ClipField& child)
{
    if (!child["name"] && !child["pivot"])
        return makeArt;
    // Art with a name but no pivot gets two zeros here, so it is wrapped but not shifted.
    const std::vector<double> pivot = child["pivot"] ? child["pivot"].Numbers(2) : std::vector<double>(2);
    // A pivot of 10, 20 puts the art at (-10, -20), which brings that point to the wrapper's
    // origin. The shift comes after any sizing, so the pivot counts in units of the sized art.
    return ClipOf({.children = {Then(std::move(makeArt), [=](auto& art) { art.SetPosition(-pivot[0], -pivot[1]); })}});
}

DrawingPtr ReadArt(const ClipField& name, const std::optional<Insets>& border = std::nullopt)
{
    const std::string path = "Art/" + name.Text() + ".svg";
    const Asset* svg = Assets::Find(Assets::Current().ByPath(), path);
    if (!svg)
        name.Fail("there is no " + path);
    // An error in the SVG file names that file; Blame adds the clip file and the field that asked
    // for it.
    return name.Blame([&] { return PerRun<ClipLibrary>().Art(*svg, border); });
}

ChildMaker ReadPicture(const ClipField& child)
{
    std::optional<Insets> border;
    if (child["border"]) {
        const std::vector<double> sides = child["border"].Numbers(4);
        // The art is first read without a border, just to learn its declared size.
        const Rect bounds = ReadArt(child["picture"])->bounds;
        // The sides are left, top, right and bottom. Art 100 wide with 40 on the left and 60 on
        // the right fails, as 40 + 60 is not below 100.
        const bool leavesMiddle = sides[0] + sides[2] < bounds.width && sides[1] + sides[3] < bounds.height;
        if (!leavesMiddle || *std::min_element(sides.begin(), sides.end()) < 0)
            child["border"].Fail("expected a border that leaves a middle to stretch");
        border = Insets{sides[0], sides[1], sides[2], sides[3]};
    }
    // Sizing goes inside the wrapper. The other way round, it would scale the wrapper and whatever
    // is later added to it.
    return Wrapped(Sized([art = ReadArt(child["picture"], border)] { return New<Picture>(art); }, child), child);
}

ChildMaker ReadFill(const ClipField& child)
{
    // The shape is made at its full size, so it needs no Sized step, and both sides must be given.
    const Rect rect{0, 0, child["width"].Number(), child["height"].Number()};
    return Wrapped([rect, color = child["fill"].GetColor()] { return New<Shape>(rect, color); }, child);
}

ChildMaker ReadText(const ClipField& child)
{
    TextFormat format{.size = child["size"].Number(20), .color = child["color"] ? child["color"].GetColor() : 0xFFFFFF};
    if (child["align"]) {
        format.align = child["align"].Choice<Align>(
            {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}, {"justify", Align::Justify}});
    }
    const Point size{child["width"].Number(), child["height"].Number()};
    // These captures read their fields now, so a wrong value fails with the file and not when a
    // clip is made.
    return [format, size, text = child["text"].Text(), wraps = child["wrap"].Flag(), isInput = child["input"].Flag()] {
        auto field = New<TextField>();
        field->SetSize(size.x, size.y);
        field->SetFormat(format);
        field->SetWordWrap(wraps);
        field->SetText(text);
        if (isInput)
            field->Editor().SetEditable(true);
        return field;
    };
}

ChildMaker ReadNestedClip(const ClipField& child)
{
    const std::string className = child["clip"].Text();
    // Getting the definition now makes an unknown class, or a clip inside itself, fail during this
    // read.
    const auto definition = child["clip"].Blame([&] { return PerRun<ClipLibrary>().Definition(className); });
    // A nested clip is a Clip already, so it needs no wrapper to have a name.
    return Sized([definition] { return New<Clip>(definition); }, child);
}

ChildMaker ReadCheckBox(const ClipField& child)
{
    // The drawings are read once, while each check box gets pictures of its own.
    return [box = ReadArt(child["checkBox"]), mark = ReadArt(child["mark"])] {
        return New<CheckBox>(*New<Picture>(box), *New<Picture>(mark));
    };
}

ChildMaker Posed(ChildMaker make, const ClipField& child)
{
    const std::string name = child["name"] ? child["name"].Text() : "";
    const Point place{child["x"].Number(0), child["y"].Number(0)};
    const Point scale{child["scaleX"].Number(1), child["scaleY"].Number(1)};
    const double rotation = child["rotation"].Number(0);
    const double alpha = child["alpha"].Number(1);
    const bool isVisible = child["visible"].Flag(true);
    const bool hasShadow = child["shadow"].Flag();
    return Then(std::move(make), [=](DisplayObject& object) {
        object.SetName(name);
        object.SetPosition(place.x, place.y);
        // Multiplies, because Sized runs earlier and may have left a scale: 0.5 from sizing and a
        // scaleX of 2 give 1. Setting the scale outright would lose the size.
        object.SetScaleX(object.ScaleX() * scale.x);
        object.SetScaleY(object.ScaleY() * scale.y);
        object.SetRotation(rotation);
        object.SetAlpha(alpha);
        object.SetVisible(isVisible);
        if (hasShadow)
            object.SetFilters({DropShadow()});
    });
}

// Serves a single file. Nested groups go through the same object, so _path and _parts cover the
// whole tree of that file.
class Reader
{
public:
    ClipDefinition ReadFile(const ClipField& file)
    {
        file.Allow({"bounds", "children", "timeline"});
        // The children must come before the timeline, which finds parts by name and takes their
        // values at rest.
        ClipDefinition definition = ReadGroup(file);
        if (file["timeline"]) {
            if (!file["bounds"])
                file["bounds"].Fail("an animated clip needs fixed bounds");
            ReadTimeline(file["timeline"], _parts, definition);
        }
        return definition;
    }

private:
    ClipDefinition ReadGroup(const ClipField& group)
    {
        ClipDefinition definition;
        if (group["bounds"]) {
            const std::vector<double> box = group["bounds"].Numbers(4);
            definition.bounds = Rect{box[0], box[1], box[2], box[3]};
        }
        for (const ClipField& child : group["children"].Elements()) {
            // The size is the index that this child is about to get. It goes on the path before
            // ReadChild enters a nested group, so the second child of the first child is noted as
            // {0, 1}.
            _path.push_back(definition.children.size());
            // A name may occur twice; that matters only if a timeline has keys for it.
            if (child["name"])
                _parts.emplace(child["name"].Text(), _path);
            definition.children.push_back(Posed(ReadChild(child), child));
            _path.pop_back();
        }
        return definition;
    }

    ChildMaker ReadChild(const ClipField& child)
    {
        // The first key tells the kind, and the others are what that kind may have besides the
        // common fields. A child with both picture and fill is taken as a picture, and then fails
        // because fill is not allowed there.
        const auto is = [&](std::vector<std::string_view> keys) {
            if (!child[keys.front()])
                return false;
            keys.insert(keys.end(), {"name", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible", "shadow"});
            child.Allow(keys);
            return true;
        };
        if (is({"picture", "width", "height", "pivot", "border"}))
            return ReadPicture(child);
        if (is({"fill", "width", "height", "pivot"}))
            return ReadFill(child);
        if (is({"text", "width", "height", "size", "color", "align", "wrap", "input"}))
            return ReadText(child);
        if (is({"clip", "width", "height"}))
            return ReadNestedClip(child);
        if (is({"checkBox", "mark"}))
            return ReadCheckBox(child);
        // This group's named children join _parts, so the file's timeline can move them. Those
        // inside a nested clip belong to that clip's own file and are out of its reach.
        if (is({"children", "bounds"}))
            return ClipOf(ReadGroup(child));
        child.Fail("expected one of the fields picture, fill, text, clip, checkBox, children");
    }

    Path _path;
    PartPaths _parts;
};

} // namespace

ClipDefinition ReadClip(const Asset& file)
{
    // A new Reader for each file keeps paths apart when a nested clip starts another read halfway
    // through this one.
    return Reader().ReadFile(ClipField::Of(file));
}

} // namespace Platform
