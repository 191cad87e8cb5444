/*
 * Takes a flat list of the visible objects in painting order when it is built, then answers
 * questions about it by target text. `Find` picks an object from the list, while `Aim` and `Reach`
 * also test points against the live stage. The list holds plain pointers and is not refreshed, so
 * a view must be built anew once the tree has changed.
 */
#include "platform/Display/StageView.h"

#include "platform/Data/Numbers.h"
#include "platform/Data/Texts.h"
#include "platform/Display/Stage.h"
#include "platform/Text/SplitText.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

std::optional<Point> AsPoint(std::string_view target)
{
    const std::vector<std::string> pieces = Split(target, ',');
    // Exactly two pieces that are not blank are needed, so "10,20" is a point, while "10," and
    // "1,2,3" are not.
    if (pieces.size() != 2 || Trim(pieces[0]).empty() || Trim(pieces[1]).empty())
        return std::nullopt;
    const Point point{TextToNumber(pieces[0]), TextToNumber(pieces[1])};
    return std::isfinite(point.x) && std::isfinite(point.y) ? std::optional(point) : std::nullopt;
}

/// Takes a closing "#2" off the target, and gives how many matches to pass over.
std::size_t TakeOrdinal(std::string_view& target)
{
    // For "Cat#2" the mark is at 3, the target becomes "Cat" and the result is 1. "Cat2", "Cat#"
    // and a target of digits alone stay whole and pass over nothing.
    const auto mark = target.find_last_not_of("0123456789");
    if (mark == std::string_view::npos || target[mark] != '#' || mark + 1 == target.size())
        return 0;
    const std::size_t ordinal = ToUnsigned(TextToNumber(target.substr(mark + 1)));
    target = target.substr(0, mark);
    return ordinal - 1;
}

std::optional<std::string> TextOf(const DisplayObject& object)
{
    if (const auto* field = dynamic_cast<const TextField*>(&object))
        return field->Text();
    if (const auto* letters = dynamic_cast<const SplitText*>(&object))
        return letters->Text();
    return std::nullopt;
}

/// Whether the object, or a button around it, waits for clicks that go elsewhere.
bool IsMissedButton(const DisplayObject& object, const DisplayObject& reached)
{
    // Climbs from the object to the first ancestor that also holds what was reached. Listeners
    // from there upwards are not counted, since they are shared by both.
    for (const DisplayObject* part = &object; !part->Contains(reached); part = part->Parent()) {
        if (part->HasListener(Events::CLICK) || part->HasListener(Events::PRESS))
            return true;
    }
    return false;
}

bool Matches(const DisplayObject& object, std::string_view target)
{
    // The length check keeps a single quote mark from serving as both the opening and the closing
    // one.
    if (target.size() < 2 || !target.starts_with('"') || !target.ends_with('"'))
        return !target.empty() && (object.Name() == target || object.ClassName() == target);
    const auto text = TextOf(object);
    // Blanks at either end are ignored on both sides. An object that has no text at all differs
    // from one whose text is empty, and does not match even "".
    return text && Trim(*text) == Trim(target.substr(1, target.size() - 2));
}

/// The middle of a rectangle, and then a grid over it.
std::vector<Point> PointsIn(const Rect& rect)
{
    constexpr int STEPS = 9;
    std::vector<Point> points{rect.Center()};
    for (int row = 0; row < STEPS; ++row) {
        // Each point is the middle of a cell: across a width of 90 they run from 5 to 85 in steps
        // of 10, so none lies on an edge.
        for (int column = 0; column < STEPS; ++column)
            points.push_back(
                {rect.x + rect.width * (column + 0.5) / STEPS, rect.y + rect.height * (row + 0.5) / STEPS});
    }
    return points;
}

std::string NameOf(const DisplayObject& object)
{
    const std::string own = object.Name().empty() ? object.ClassName() : object.Name();
    // The topmost ancestor is left out of the path, so a button "ok" in a "menu" on the stage
    // reads "menu/ok".
    return object.Parent() && object.Parent()->Parent() ? NameOf(*object.Parent()) + "/" + own : own;
}

} // namespace

StageView::StageView()
{
    Collect(Stage::Current(), 0);
}

bool StageView::Shows(std::string_view target) const
{
    const DisplayObject* object = Find(target);
    // Objects come before points, so "X,Y" is read as a place only when nothing bears that name.
    // The point itself is not checked against the stage.
    if (!object)
        return AsPoint(target).has_value();
    const Rect bounds = object->BoundsIn(Stage::Current());
    // An object with empty bounds, such as a field with no extent yet, counts as shown because it
    // has no place to be off the stage.
    return bounds.IsEmpty() || !bounds.Intersection(Stage::AREA).IsEmpty();
}

DisplayObject* StageView::Find(std::string_view target) const
{
    // This must come before matching, because it also cuts the ordinal off the target.
    const std::size_t passed = TakeOrdinal(target);
    std::vector<Entry> matches;
    std::copy_if(_entries.begin(), _entries.end(), std::back_inserter(matches),
                 [&](const Entry& entry) { return Matches(*entry.object, target); });
    // Being stable, the sort keeps painting order within a window. Matches in windows 0, 3 and 3
    // become 3, 3, 0, so "#2" is the upper of the two in window 3.
    std::stable_sort(matches.begin(), matches.end(), [](auto& a, auto& b) { return a.window > b.window; });
    return passed < matches.size() ? matches[passed].object : nullptr;
}

Point StageView::Aim(std::string_view target) const
{
    if (const auto point = AsPoint(target))
        return *point;
    const DisplayObject* object = Find(target);
    if (!object)
        throw Error(std::string(target) + " is missing");
    Stage& stage = Stage::Current();
    const Rect area = object->BoundsIn(stage).Intersection(Stage::AREA);
    if (area.IsEmpty())
        throw Error(std::string(target) + " is off the stage");
    // The strict test comes first: some point where the object or a part of it is what the pointer
    // finds. Only when that fails is the centre judged by the looser rules below.
    if (const auto point = Reach(*object))
        return *point;
    // The object may let the pointer through, as a caption does, or be a hidden part of a one-piece button.
    const Hit hit = stage.HitAt(area.Center());
    const auto* answering = dynamic_cast<const Sprite*>(hit.target);
    // Being covered means that something painted later is hit, unless that hit is answered by a
    // one-piece sprite around the object. In that case a click at the centre still goes where a
    // click on the object would.
    if (IsAbove(*hit.drawn, *object) && !(answering && answering->IsOnePiece() && answering->Contains(*object)))
        throw Error(std::string(target) + " is covered by " + NameOf(*hit.drawn));
    if (IsMissedButton(*object, *hit.target))
        throw Error(std::string(target) + " ignores the pointer");
    return area.Center();
}

std::optional<Point> StageView::Reach(const DisplayObject& object)
{
    Stage& stage = Stage::Current();
    const Rect area = object.BoundsIn(stage).Intersection(Stage::AREA);
    if (area.IsEmpty())
        return std::nullopt;
    for (const Point point : PointsIn(area)) {
        // This looks at `drawn` and not `target`, since a sprite around the object may answer for
        // it.
        if (object.Contains(*stage.HitAt(point).drawn))
            return point;
    }
    return std::nullopt;
}

std::vector<DisplayObject*> StageView::Answering() const
{
    std::vector<Entry> answering;
    std::copy_if(_entries.begin(), _entries.end(), std::back_inserter(answering), [](const Entry& entry) {
        return entry.object->HasListener(Events::CLICK) || entry.object->HasListener(Events::PRESS);
    });
    std::stable_sort(answering.begin(), answering.end(), [](auto& a, auto& b) { return a.window > b.window; });
    std::vector<DisplayObject*> objects;
    std::transform(answering.begin(), answering.end(), std::back_inserter(objects), [](auto& e) { return e.object; });
    return objects;
}

List StageView::Describe() const
{
    // Keeps two decimals: 12.346 becomes 1234.6, then 1235, then 12.35.
    const auto rounded = [](double number) { return RoundHalfUp(number * 100) / 100; };
    List objects;
    for (const Entry& entry : _entries) {
        const Rect bounds = entry.object->BoundsIn(Stage::Current());
        objects.emplace_back(Record{{"class", entry.object->ClassName()},
                                    {"name", entry.object->Name()},
                                    {"text", TextOf(*entry.object).value_or("")},
                                    {"x", rounded(bounds.x)},
                                    {"y", rounded(bounds.y)},
                                    {"width", rounded(bounds.width)},
                                    {"height", rounded(bounds.height)}});
    }
    return objects;
}

/// Alpha does not count: a window that has just begun to fade in already takes clicks.
void StageView::Collect(const Sprite& parent, std::size_t window)
{
    for (const Ref<DisplayObject>& child : parent.Children()) {
        // Skipping a hidden child skips everything inside it too.
        if (!child->IsVisible())
            continue;
        const auto* sprite = dynamic_cast<const Sprite*>(child.Get());
        // The number is the window's own position in the list plus one, so it is above 0 and grows
        // with painting order. A window found after 4 entries gets 5, and its contents inherit 5
        // unless a window nested in it takes a higher number.
        const std::size_t own = sprite && sprite->ClassName().ends_with("Window") ? _entries.size() + 1 : window;
        _entries.push_back({child.Get(), own});
        if (sprite)
            Collect(*sprite, own);
    }
}

bool StageView::IsAbove(const DisplayObject& upper, const DisplayObject& lower) const
{
    const auto is = [](const DisplayObject& object) { return [&](const Entry& e) { return e.object == &object; }; };
    // Searches from `lower` to the end, so an object counts as above itself, and its children
    // count as above it. The stage is not in the list and is never above anything.
    return std::any_of(std::find_if(_entries.begin(), _entries.end(), is(lower)), _entries.end(), is(upper));
}

} // namespace Platform
