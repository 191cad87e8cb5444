/*
 * Passes each value on to the page's console as a call of its own, and sends the application's
 * uncaught errors the same way at the level "error".
 */
#include "engine/System/JSConsole.h"

#include "platform/Core/Application.h"
#include "platform/Services/PageBridge.h"

namespace TidbitEngine {

JSConsole::JSConsole()
{
    Application::Current().AddListener(Events::UNCAUGHT_ERROR, {this, &JSConsole::On_UncaughtError});
}

void JSConsole::Write(const std::string& level, std::initializer_list<Value> values)
{
    // Keeps On_UncaughtError from raising an error of its own when there is no page.
    if (!PageBridge::IsAvailable())
        return;
    for (const Value& value : values)
        PageBridge::Call("console." + level, {value.ToText()});
}

void JSConsole::On_UncaughtError(const Event& event)
{
    error(event.As<TextEvent>().text);
}

} // namespace TidbitEngine
