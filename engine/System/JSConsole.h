#pragma once

#include "engine/Namespace.h"
#include "platform/Data/Value.h"
#include "platform/Display/Sprite.h"

namespace TidbitEngine {

/// Writes to the hosting page's console, a line for each value; without a page it does nothing.
/// For as long as an instance lives, uncaught errors are written there too.
class JSConsole : public Sprite
{
public:
    JSConsole();

    template <class... Values>
    static void log(const Values&... values)
    {
        Write("log", {Value(values)...});
    }

    template <class... Values>
    static void warn(const Values&... values)
    {
        Write("warn", {Value(values)...});
    }

    template <class... Values>
    static void error(const Values&... values)
    {
        Write("error", {Value(values)...});
    }

private:
    static void Write(const std::string& level, std::initializer_list<Value> values);
    void On_UncaughtError(const Event& event);
};

} // namespace TidbitEngine
