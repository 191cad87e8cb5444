#pragma once

#include "platform/Clips/Clip.h"

#include <string>
#include <vector>

namespace Tests {

/// What a player sees of the farm panel.
struct FarmView
{
    /// The target of the button of that class or name whose id is the tool's, on the page shown.
    static std::string ToolButton(std::string_view button, int tool);
    /// What the text field that a player finds by that target holds.
    static std::string Shown(std::string_view target);
    static bool IsLoading();
    /// The ids of the cards shown, in order.
    static std::vector<std::string> Cards();
    /// The card of the tool, on the page shown.
    static Platform::Sprite& Card(int tool);
    /// The cooldown overlay over the tool's card; none when it has none.
    static Platform::Clip* Overlay(int tool);
    /// The four numbers of the countdown over the tool's card, days first.
    static std::vector<std::string> Countdown(int tool);
};

} // namespace Tests
