/*
 * Runs a small command language against a headless game. `Play` feeds a script's lines to
 * `Execute`, which splits off the verb, hands the rest to `Perform`, and turns a standard
 * exception into an "error" answer, so that a failed command does not end the script. `Perform`
 * acts through the host, which moves the virtual clock, and finds its targets through the stage
 * view. Logged lines, requests and sounds are emptied as they are reported, so each report covers
 * what came since the last.
 */
#include "hosts/Headless/Driver.h"

#include "platform/Core/Application.h"
#include "platform/Data/Json.h"
#include "platform/Data/Texts.h"
#include "platform/Data/Utf8.h"
#include "platform/Display/StageView.h"
#include "platform/Net/Url.h"

#include <algorithm>
#include <istream>
#include <ostream>

namespace Hosts {

using namespace Platform;

namespace {

constexpr Millis DEFAULT_LIMIT = 120'000;

// Takes plain digits only: "1500" gives 1500, while "", "-5" and "1.5" give nothing. With at most
// 12 digits `stoll` cannot overflow.
std::optional<Millis> AsMillis(std::string_view text)
{
    const bool isNumber = !text.empty() && text.size() <= 12 && text.find_first_not_of("0123456789") == text.npos;
    return isNumber ? std::optional(std::stoll(std::string(text))) : std::nullopt;
}

Record Describe(const HttpRequest& request)
{
    const std::string_view address = Url::WithoutQuery(request.url);
    Record params = Url::DecodeForm(request.form.empty() ? Url::Query(request.url) : request.form);
    // The social network's token stays in the file that keeps it.
    if (params.Has("access_token"))
        params.Set("access_token", "hidden");
    return {{"script", address.substr(address.rfind('/') + 1)}, {"params", params}};
}

} // namespace

std::string Driver::Execute(std::string_view command)
{
    command.remove_prefix(std::min(command.find_first_not_of(" \t"), command.size()));
    const std::string_view verb = command.substr(0, command.find_first_of(" \t"));
    // Skips the verb and one blank: "wait 500" leaves "500". For "tree" the minimum of 5 and 4
    // keeps the start within the text, and the rest is empty.
    const std::string_view rest = command.substr(std::min(verb.size() + 1, command.size()));
    try {
        // Blanks around typed text are part of it, so only the other verbs have theirs trimmed.
        const std::string result = Perform(verb, verb == "type" ? rest : Trim(rest));
        return result.empty() ? "ok" : "ok " + result;
    } catch (const std::exception& error) {
        std::string answer = std::string("error ") + error.what();
        std::replace(answer.begin(), answer.end(), '\n', ' ');
        return answer;
    }
}

bool Driver::Play(std::istream& script, std::ostream& answers, std::ostream& log)
{
    bool isAllWell = true;
    for (std::string line; std::getline(script, line);) {
        if (line.ends_with('\r'))
            line.pop_back();
        if (Trim(line).empty() || Trim(line).starts_with('#'))
            continue;
        const std::string answer = Execute(line);
        // One failure settles the result, but the remaining lines are still carried out.
        isAllWell = isAllWell && answer.starts_with("ok");
        for (const std::string& logged : std::exchange(_host.Device().log, {}))
            log << logged << '\n';
        answers << answer << std::endl;
    }
    return isAllWell;
}

// The order of the branches matters: those up to `shot` still work once the game has exited, and
// every verb below that check is refused.
std::string Driver::Perform(std::string_view verb, std::string_view argument)
{
    static const std::map<std::string_view, void (HeadlessHost::*)(Point)> POINTER_VERBS{
        {"click", &HeadlessHost::Click},
        {"hover", &HeadlessHost::Hover},
        {"press", &HeadlessHost::Press},
        {"release", &HeadlessHost::Release},
    };
    const auto needs = [&](bool isGiven, const std::string& what) {
        if (!isGiven)
            throw Error(std::string(verb) + " needs " + what);
    };

    if (verb == "tree")
        return Json::Write(StageView().Describe());
    if (verb == "log")
        return Json::Write(TakeLog());

    if (verb == "wait") {
        needs(AsMillis(argument).has_value(), "a number of milliseconds");
        _host.WaitUntil([] { return Application::Current().HasExited(); }, *AsMillis(argument));
        // The wait above returns as soon as the game exits. This one takes no virtual time and
        // handles replies and deadlines that are already due.
        _host.Wait(0);
    } else if (verb == "shot") {
        needs(!argument.empty(), "a file");
        CairoGraphics::WritePng(_host.Picture(), argument);
    } else if (Application::Current().HasExited()) {
        throw Error("the game has exited");
    } else if (verb == "until") {
        needs(!argument.empty(), "a target");
        Until(argument);
    } else if (POINTER_VERBS.contains(verb)) {
        needs(!argument.empty(), "a target");
        (_host.*POINTER_VERBS.at(verb))(StageView().Aim(argument));
    } else if (verb == "type") {
        Type(argument);
    } else if (verb == "key") {
        PressKey(argument);
    } else {
        throw Error("unknown command " + std::string(verb));
    }
    return "";
}

// The last word is a limit if it is a number: "shop 500" waits up to 500 ms for "shop". A target
// that itself ends in a number needs a limit after it, as in "level 5 2000".
void Driver::Until(std::string_view argument)
{
    const auto blank = argument.rfind(' ');
    const auto given = blank == argument.npos ? std::nullopt : AsMillis(argument.substr(blank + 1));
    const std::string_view target = given ? Trim(argument.substr(0, blank)) : argument;
    const Millis limit = given.value_or(DEFAULT_LIMIT);
    if (!_host.WaitUntil([&] { return !(_isBusy && _isBusy()) && StageView().Shows(target); }, limit))
        throw Error(std::string(target) + " did not show within " + std::to_string(limit) + " ms");
}

void Driver::PressKey(std::string_view name)
{
    static const std::map<std::string_view, Key> KEYS{
        {"Enter", Key::Enter},     {"Escape", Key::Escape},       {"Tab", Key::Tab},     {"Backspace", Key::Backspace},
        {"Delete", Key::Delete},   {"Left", Key::Left},           {"Right", Key::Right}, {"LineStart", Key::LineStart},
        {"LineEnd", Key::LineEnd}, {"SelectAll", Key::SelectAll}, {"Back", Key::Back},   {"Home", Key::Home},
        {"Search", Key::Search},   {"Menu", Key::Menu},
    };
    constexpr std::string_view SHIFT = "Shift+";
    const bool shift = name.starts_with(SHIFT);
    const auto key = KEYS.find(name.substr(shift ? SHIFT.size() : 0));
    if (key == KEYS.end())
        throw Error("unknown key " + std::string(name));
    _host.Send(Input::KeyDown{key->second, shift});
}

void Driver::Type(std::string_view text)
{
    // Goes by code point, so that a character of several bytes arrives whole, and the loop ticks
    // after each one.
    for (const char32_t character : Utf8::Decode(text))
        _host.Send(Input::Text{Utf8::Encode({&character, 1})});
}

Record Driver::TakeLog()
{
    List requests;
    for (const HttpRequest& request : _host.TakeRequests())
        requests.emplace_back(Describe(request));
    List sounds;
    // Goes by channel number, and a channel that played twice shows only its latest sound.
    for (const auto& channel : std::exchange(_host.Audio().channels, {}))
        sounds.emplace_back(channel.second.sound);
    return {{"requests", requests}, {"sounds", sounds}};
}

} // namespace Hosts
