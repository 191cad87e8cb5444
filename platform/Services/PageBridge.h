#pragma once

#include "platform/Core/Callback.h"
#include "platform/Data/Value.h"

/// The scripts of the web page that holds the game, if one does.
namespace Platform::PageBridge {

bool IsAvailable();

// These raise an error when there is no page.

/// Calls a function of the page by its dotted name, such as "console.log".
Value Call(const std::string& function, const List& arguments = {});

/// Lets the page call back under a name. The call arrives from the loop, like any other.
void AddCallback(const std::string& name, Callback<const List&> callback);

} // namespace Platform::PageBridge
