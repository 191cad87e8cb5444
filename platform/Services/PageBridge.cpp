/*
 * Passes calls between the game and the web page around it, through the host's page object, which
 * is null when there is none.
 */
#include "platform/Services/PageBridge.h"

#include "platform/Core/Error.h"
#include "platform/Core/Run.h"
#include "platform/Host/Host.h"

namespace Platform::PageBridge {
namespace {

Page& ThePage()
{
    if (!IsAvailable())
        throw Error("The game does not run in a web page.");
    return *CurrentHost().page;
}

} // namespace

bool IsAvailable()
{
    return CurrentHost().page != nullptr;
}

Value Call(const std::string& function, const List& arguments)
{
    return ThePage().Call(function, arguments);
}

void AddCallback(const std::string& name, Callback<const List&> callback)
{
    ThePage().Expose(name, [callback = std::move(callback)](const List& arguments) {
        // The arguments are copied into the posted closure, because the page's list is only
        // borrowed for this call and the callback runs later.
        Run::Current().Post(Callback<>::Unowned([callback, arguments] { callback(arguments); }));
    });
}

} // namespace Platform::PageBridge
