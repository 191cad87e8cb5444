/*
 * Answers the page's questions about the stage for a browser test. `Open` stores the busy test and
 * then opens the script's side, which calls back through the exported functions. Exceptions from
 * the stage are turned into answers before they reach the script.
 */
#include "hosts/Web/WebDriver.h"

#include "platform/Data/Json.h"
#include "platform/Display/Stage.h"
#include "platform/Display/StageView.h"

#include <emscripten/emscripten.h>

#include <cstring>

extern "C"
{
    void bosswick_driver_open();
}

namespace Hosts::WebDriver {
namespace {

std::function<bool()> theBusyTest;

/// For the script, which frees it.
char* Handed(const std::string& text)
{
    // The extra byte holds the closing zero: a text of 3 bytes takes 4.
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

} // namespace

void Open(std::function<bool()> isBusy)
{
    theBusyTest = std::move(isBusy);
    bosswick_driver_open();
}

} // namespace Hosts::WebDriver

using namespace Platform;

extern "C" EMSCRIPTEN_KEEPALIVE bool bosswick_driver_is_busy()
{
    // Before `Open` the test is empty, and the answer is false.
    return Hosts::WebDriver::theBusyTest && Hosts::WebDriver::theBusyTest();
}

extern "C" EMSCRIPTEN_KEEPALIVE bool bosswick_driver_shows(const char* target)
{
    try {
        return StageView().Shows(target);
    } catch (const std::exception&) {
        // A target that cannot be looked up counts as not showing.
        return false;
    }
}

/// {"x", "y"} in the display's pixels, or {"error"}.
extern "C" EMSCRIPTEN_KEEPALIVE char* bosswick_driver_aim(const char* target)
{
    try {
        const Point point = Stage::Current().ToScreen(StageView().Aim(target));
        return Hosts::WebDriver::Handed(Json::Write(Record{{"x", point.x}, {"y", point.y}}));
    } catch (const std::exception& error) {
        // The reason travels as JSON, so the script tells failure from a point by the key "error".
        return Hosts::WebDriver::Handed(Json::Write(Record{{"error", error.what()}}));
    }
}
