/*
 * Connects the program to the scripts of its page: calls, callbacks and log lines go through
 * PageBridge, whereas opening an address goes through the application.
 */
#include "engine/System/ExternalInterfaceExt.h"

#include "platform/Core/Application.h"
#include "platform/Data/Texts.h"
#include "platform/Services/PageBridge.h"

namespace TidbitEngine {

bool ExternalInterfaceExt::IsAvilable()
{
    return PageBridge::IsAvailable();
}

Value ExternalInterfaceExt::ExternalCall(const std::string& function, const std::string& arguments)
{
    // The comma added here guarantees a first argument: "f" with "a,b" gives f, a and b, and "f"
    // with nothing gives f and one empty text. A comma inside a text splits it in two.
    const std::vector<std::string> pieces = Split(function + "," + arguments, ',');
    return PageBridge::Call(pieces.front(), List(pieces.begin() + 1, pieces.end()));
}

Value ExternalInterfaceExt::ExternalCallWithCallBack(const std::string& function, const std::string& arguments,
                                                     const std::string& callbackName, PageCallback callback)
{
    // Registered before the call, so that a page function that answers at once finds it.
    if (callback)
        AddCallBack(callbackName, std::move(callback));
    return ExternalCall(function, arguments);
}

void ExternalInterfaceExt::AddCallBack(const std::string& name, PageCallback callback)
{
    PageBridge::AddCallback(name, std::move(callback));
}

void ExternalInterfaceExt::NavigateToURL(const std::string& address, const std::string& window)
{
    Application::Current().OpenUrl(address, window);
}

std::string ExternalInterfaceExt::CurrentURL()
{
    return PageBridge::Call("window.location.href.toString").ToText();
}

void ExternalInterfaceExt::Log(const Value& value) const
{
    PageBridge::Call("console.log", {value});
}

} // namespace TidbitEngine
