#pragma once

#include "hosts/Headless/HeadlessHost.h"

#include <iosfwd>

namespace Hosts {

/// The language of `bosswick-drive`, which docs/DRIVER.md describes.
class Driver
{
public:
    /// `isBusy` tells `until` that the game is between two screens.
    explicit Driver(HeadlessHost& host, std::function<bool()> isBusy = nullptr)
        : _host(host), _isBusy(std::move(isBusy))
    {}

    /// Carries out one command, and gives its answer: one line that begins with "ok" or "error".
    std::string Execute(std::string_view command);

    /// Answers each command of a script, passes on what the game logs, and tells whether all went well.
    bool Play(std::istream& script, std::ostream& answers, std::ostream& log);

private:
    /// Gives what follows the "ok".
    std::string Perform(std::string_view verb, std::string_view argument);
    void Until(std::string_view argument);
    void PressKey(std::string_view name);
    void Type(std::string_view text);
    Platform::Record TakeLog();

    HeadlessHost& _host;
    std::function<bool()> _isBusy;
};

} // namespace Hosts
