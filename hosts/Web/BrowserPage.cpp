/*
 * Carries calls between C++ and the page's scripts as JSON. Call runs a function of the page and
 * waits for its answer. Calls the other way are fetched by Deliver, which runs the functions that
 * Expose has stored, so nothing exposed runs until Deliver is called.
 */
#include "hosts/Web/BrowserPage.h"

#include "hosts/Web/Browser.h"
#include "platform/Core/Error.h"
#include "platform/Data/Json.h"

// The texts returned are freed by Browser::TakeText. Those passed in may be temporaries that last
// only for the call, so a script must read them before it returns.
extern "C"
{
    char* bosswick_page_call(const char* function, const char* arguments);
    void bosswick_page_expose(const char* name);
    char* bosswick_page_take_calls();
}

namespace Hosts {

using namespace Platform;

Value BrowserPage::Call(const std::string& function, const List& arguments)
{
    // {"result"} or {"error"}; a result that JSON cannot hold arrives as null.
    const Value answer =
        Json::Parse(Browser::TakeText(bosswick_page_call(function.c_str(), Json::Write(arguments).c_str())));
    if (answer["error"].GetKind() != Value::Kind::Unset)
        throw Error("The page's " + function + " failed: " + answer["error"].ToText());
    // An answer with neither key gives null, so the caller never gets an unset value.
    return answer["result"].GetKind() == Value::Kind::Unset ? Value(nullptr) : answer["result"];
}

void BrowserPage::Expose(const std::string& name, std::function<void(const List&)> function)
{
    // Exposing a name again replaces its function.
    _exposed[name] = std::move(function);
    bosswick_page_expose(name.c_str());
}

void BrowserPage::Deliver()
{
    // [[name, [arguments]], ...]
    const Value calls = Json::Parse(Browser::TakeText(bosswick_page_take_calls()));
    for (const Value& call : calls.AsList()) {
        // A call to a name that was not exposed is dropped. [["save", ["a", 2]]] runs the function
        // stored as save with the list "a", 2.
        const auto exposed = _exposed.find(call[0].ToText());
        if (exposed != _exposed.end())
            exposed->second(call[1].IsNone() ? List() : call[1].AsList());
    }
}

} // namespace Hosts
