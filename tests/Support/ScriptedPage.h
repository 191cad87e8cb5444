#pragma once

#include "platform/Core/Error.h"
#include "platform/Data/Json.h"
#include "platform/Host/Page.h"

#include <map>
#include <set>

namespace Tests {

/// A web page that notes the calls it gets, and lets the test call back.
struct ScriptedPage : Platform::Page
{
    Platform::Value Call(const std::string& function, const Platform::List& arguments) override
    {
        calls.push_back(function + Platform::Json::Write(arguments));
        if (refused.contains(function))
            throw Platform::Error("The page has no " + function + ".");
        return results[function];
    }

    void Expose(const std::string& name, std::function<void(const Platform::List&)> function) override
    {
        exposed[name] = std::move(function);
    }

    std::vector<std::string> calls; ///< Such as `console.log["hello"]`.
    Platform::Record results;
    std::set<std::string> refused;
    std::map<std::string, std::function<void(const Platform::List&)>> exposed;
};

} // namespace Tests
