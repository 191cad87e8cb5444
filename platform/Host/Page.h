#pragma once

#include "platform/Data/Value.h"

#include <functional>

namespace Platform {

/// The scripts of the web page that holds the game.
class Page
{
public:
    virtual ~Page() = default;

    /// Calls a function of the page by its dotted name, such as "console.log".
    virtual Value Call(const std::string& function, const List& arguments) = 0;

    /// Lets the page call `function` under a name, in place of any earlier one.
    virtual void Expose(const std::string& name, std::function<void(const List&)> function) = 0;
};

} // namespace Platform
