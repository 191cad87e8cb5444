#pragma once

#include "engine/DisplayObjects/SpriteAsButton.h"
#include "game/Interfaces/IRemovable.h"
#include "platform/Clips/Clip.h"
#include "platform/Text/TextField.h"

#include <functional>
#include <optional>

namespace BosswickCom {

/// A row of a bar's table.
template <class Opens>
struct BarButton
{
    std::string_view name; ///< The button's instance name, by which a click and the tutorial find it.
    std::string_view clip;
    std::string_view labelKey;
    Opens opens; ///< What a click opens.
};

/// What the two bars of the main screen share: buttons of editor clips with a label under each, the marks that say
/// something waits there, and where a button lies.
class ButtonBar : public Sprite, public IRemovable
{
protected:
    /// Where a button goes, which may depend on its own size.
    using Place = std::function<Point(const Clip& button)>;

    /// The button at its place, and its label. A click calls `onClick`, which finds the button's name as the `ID` of
    /// the `SpriteAsButton` that is the event's current target.
    template <class Opens>
    Clip& AddButton(const BarButton<Opens>& row, const Place& place, const Listener& onClick)
    {
        return AddButton(row.name, row.clip, row.labelKey, place, onClick);
    }
    template <class Opens>
    Clip& AddButton(const BarButton<Opens>& row, Point at, const Listener& onClick)
    {
        return AddButton(
            row, [at](const Clip&) { return at; }, onClick);
    }

    /// The button of that name; an error for one that the bar lacks.
    Clip& Button(std::string_view name) const;
    /// Where the label under the button ends.
    double LabelBottom(std::string_view name) const;

    /// An `ExclamationPoint` at that size, on top.
    Ref<Clip> AddMark(double scale);

    /// The bounds of the named button in the space's coordinates, or none when the bar has no such button.
    std::optional<Rect> RectOf(const DisplayObject& space, std::string_view name) const;

    /// Takes no further click; the buttons stay where they are.
    void StopClicks();

private:
    struct Placed
    {
        std::string_view name;
        Ref<Clip> button;
        Ref<TextField> label;
        Ref<SpriteAsButton> wired;
    };

    Clip& AddButton(std::string_view name, std::string_view clip, std::string_view labelKey, const Place& place,
                    const Listener& onClick);
    const Placed& Find(std::string_view name) const;

    std::vector<Placed> _buttons;
};

} // namespace BosswickCom
