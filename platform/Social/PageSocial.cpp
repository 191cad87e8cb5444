#include "platform/Social/PageSocial.h"

#include "platform/Core/Run.h"
#include "platform/Services/PageBridge.h"

namespace Platform::Social {
namespace {

constexpr const char* SCRIPT = "BosswickSocial.";

} // namespace

PageSocial& PageSocial::Current()
{
    return PerRun<PageSocial>();
}

void PageSocial::Init(const std::string& appId, Answer answer, const Record& options)
{
    PageBridge::Call(std::string(SCRIPT) + "init", {appId, options});
    if (options["status"].IsTrue())
        Ask("getLoginStatus", {}, std::move(answer));
    else
        answer(Value(), Value());
}

void PageSocial::Login(Answer answer, const Record& options)
{
    Ask("login", {options}, std::move(answer));
}

void PageSocial::Logout(Answer answer)
{
    Ask("logout", {}, std::move(answer));
}

void PageSocial::Api(const std::string& path, Answer answer, const Record& parameters, const std::string& method)
{
    Ask("api", {path, method, parameters}, std::move(answer));
}

void PageSocial::Ui(const Record& parameters, Answer answer)
{
    Ask("ui", {parameters}, std::move(answer));
}

void PageSocial::Ask(const std::string& function, List arguments, Answer answer)
{
    if (!std::exchange(_isListening, true))
        PageBridge::AddCallback("socialAnswer", {this, &PageSocial::On_Answer});
    const int number = ++_asked;
    arguments.emplace_back(number);
    _waiting[number] = std::move(answer);
    try {
        PageBridge::Call(SCRIPT + function, arguments);
    } catch (...) {
        _waiting.erase(number);
        throw;
    }
}

void PageSocial::On_Answer(const List& arguments)
{
    const auto waiting = _waiting.find(arguments.empty() ? 0 : arguments[0].ToInteger());
    if (waiting == _waiting.end())
        return;
    const Answer answer = std::move(waiting->second);
    _waiting.erase(waiting);
    const auto given = [&](std::size_t index) { return index < arguments.size() ? arguments[index] : Value(); };
    answer(given(1), given(2));
}

} // namespace Platform::Social
