/*
 * Answers questions about the system and passes requests on to the host's device. Uncaught errors
 * are logged first and then dispatched as an event, so that listeners can react to them.
 */
#include "platform/Core/Application.h"

#include "platform/Core/Run.h"
#include "platform/Host/Host.h"

namespace Platform {

Application& Application::Current()
{
    return PerRun<Application>();
}

bool Application::IsMobile() const
{
    // Comes from the run's settings, not from the device.
    return Run::Current().Settings().isMobile;
}

std::string Application::SystemName() const
{
    // A mobile run answers "Android" without asking the host.
    return IsMobile() ? "Android" : CurrentHost().device.SystemName();
}

std::size_t Application::MemoryInUse() const
{
    return CurrentHost().device.MemoryInUse();
}

void Application::OpenUrl(const std::string& url, const std::string& window)
{
    CurrentHost().device.OpenUrl(url, window);
}

void Application::SetKeepAwake(bool isAwake)
{
    CurrentHost().device.SetKeepAwake(isAwake);
}

void Application::Warn(const std::string& text)
{
    CurrentHost().device.Log("warning: " + text);
}

void Application::ReportUncaught(const std::string& text)
{
    // Logging comes before the check below, so an error reported during the dispatch still leaves
    // its line.
    CurrentHost().device.Log("uncaught error: " + text);
    // An error in a listener to errors is only logged.
    if (std::exchange(_isReporting, true))
        return;
    Dispatch(TextEvent(Events::UNCAUGHT_ERROR, text));
    _isReporting = false;
}

} // namespace Platform
