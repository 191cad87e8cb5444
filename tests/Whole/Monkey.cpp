/*
 * Turns random draws into player input for a headless host. Act picks one kind of input by weight,
 * the chosen method aims through Target or draws its keys or letters, and the host receives it;
 * Pause then lets time go by before the description is returned. The draws share one generator, so
 * adding, removing or reordering one changes what a given seed does from there on.
 */
#include "Monkey.h"

#include "platform/Data/Numbers.h"
#include "platform/Display/Stage.h"
#include "platform/Display/StageView.h"

#include <array>
#include <sstream>

namespace Tests {

using namespace Platform;

namespace {

std::string Describe(Point point)
{
    std::ostringstream text;
    text << '(' << std::lround(point.x) << ", " << std::lround(point.y) << ')';
    return text.str();
}

/// A button made of a clip is best known by the clip's name.
std::string NameOf(const DisplayObject& object)
{
    // An unnamed sprite takes its first child's name, and the recursion stops at a named object or
    // one without children: an unnamed Button over "closeBtn" gives "Button of closeBtn".
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    if (object.Name().empty() && sprite && !sprite->Children().empty())
        return object.ClassName() + " of " + NameOf(*sprite->Children().front());
    return object.Name().empty() ? object.ClassName() : object.Name();
}

} // namespace

std::string Monkey::Act()
{
    // Out of 1000: 500 clicks, 70 double-clicks, 50 holds, 50 drags, 120 typings, 205 keys and 5
    // device keys. A draw of 600 is a hold.
    const int chance = Between(0, 999);
    std::string input = chance < 500   ? Click()
                        : chance < 570 ? DoubleClick()
                        : chance < 620 ? Hold()
                        : chance < 670 ? Drag()
                        : chance < 790 ? Type()
                        : chance < 995 ? PressKey()
                                       : PressDeviceKey();
    Pause();
    return input;
}

std::string Monkey::Click()
{
    const auto [point, what] = Target();
    _host.Click(point);
    return "click " + what + " at " + Describe(point);
}

std::string Monkey::DoubleClick()
{
    // Aimed once, so the second click lands on the same point even if the first has changed the
    // screen.
    const auto [point, what] = Target();
    _host.Click(point);
    _pass(Between(0, 250));
    _host.Click(point);
    return "double-click " + what + " at " + Describe(point);
}

std::string Monkey::Hold()
{
    const auto [point, what] = Target();
    const int span = Between(200, 2000);
    _host.Press(point);
    _pass(span);
    _host.Release(point);
    return "hold " + what + " at " + Describe(point) + " for " + std::to_string(span) + " ms";
}

std::string Monkey::Drag()
{
    const auto [from, what] = Target();
    // Not clamped, so a drag that starts near an edge may end off the stage.
    const Point to{from.x + Between(-40, 40), from.y + Between(-40, 40)};
    constexpr int STEPS = 4;
    _host.Press(from);
    for (int step = 1; step <= STEPS; ++step) {
        _pass(Between(0, 60));
        // Going from x 100 to 140 hovers at 110, 120, 130 and 140, so the pointer is at the end
        // before the release.
        _host.Hover({from.x + (to.x - from.x) * step / STEPS, from.y + (to.y - from.y) * step / STEPS});
    }
    _host.Release(to);
    return "drag " + what + " from " + Describe(from) + " to " + Describe(to);
}

std::string Monkey::Type()
{
    // Strings rather than chars, as the accented letters take more than one byte in UTF-8.
    static constexpr std::array<std::string_view, 16> LETTERS{"a", "b", "k", "m", "s", "T", "Z", "7",
                                                              " ", "é", "ß", "ñ", "Ü", "ç", "ø", "ê"};
    std::string text;
    for (int count = Between(1, 8); count > 0; --count)
        text += OneOf<std::string_view>(LETTERS);
    _host.Send(Input::Text{text});
    return "type \"" + text + "\"";
}

std::string Monkey::PressKey()
{
    // The order matters: the desktop draws only from the first three.
    static constexpr std::array<std::pair<Key, std::string_view>, 5> KEYS{{{Key::Enter, "Enter"},
                                                                           {Key::Escape, "Escape"},
                                                                           {Key::Backspace, "Backspace"},
                                                                           {Key::Search, "Search"},
                                                                           {Key::Menu, "Menu"}}};
    // The device's keys come only on a device.
    const auto& [key, name] = KEYS[static_cast<std::size_t>(Between(0, _isMobile ? 4 : 2))];
    _host.Send(Input::KeyDown{key});
    return "key " + std::string(name);
}

std::string Monkey::PressDeviceKey()
{
    // On the desktop this share goes to the ordinary keys, making them 210 in 1000.
    if (!_isMobile)
        return PressKey();
    const bool isBack = Between(0, 1) == 0;
    _host.Send(Input::KeyDown{isBack ? Key::Back : Key::Home});
    return isBack ? "key Back" : "key Home";
}

std::pair<Point, std::string> Monkey::Target()
{
    if (Between(0, 9) > 0) {
        const std::vector<DisplayObject*> answering = StageView().Answering();
        if (!answering.empty()) {
            // Half the time among the topmost window's few parts, as a player's eye goes first to those.
            constexpr int FIRST_FEW = 6;
            const int count = static_cast<int>(answering.size());
            // The inner min keeps the index in range: with 20 parts the pick is from 0 to 19 or 0
            // to 5, with 4 it is from 0 to 3 either way.
            const DisplayObject& pick = *answering[Between(0, std::min(Between(0, 1) ? count : FIRST_FEW, count) - 1)];
            if (const auto point = StageView::Reach(pick))
                return {*point, NameOf(pick)};
        }
    }
    // Reached by one draw in ten, when nothing answers, or when the picked object has no point to
    // reach.
    return {AnyPoint(), "the stage"};
}

Point Monkey::AnyPoint()
{
    return {static_cast<double>(Between(0, static_cast<int>(Stage::AREA.width) - 1)),
            static_cast<double>(Between(0, static_cast<int>(Stage::AREA.height) - 1))};
}

void Monkey::Pause()
{
    // Half the pauses last up to 100 ms, 35 in 100 up to a second, and the rest up to four.
    const int chance = Between(0, 99);
    _pass(chance < 50 ? Between(0, 100) : chance < 85 ? Between(100, 1000) : Between(1000, 4000));
}

} // namespace Tests
