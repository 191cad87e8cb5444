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
    return Run::Current().Settings().isMobile;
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
    CurrentHost().device.Log("uncaught error: " + text);
    // An error in a listener to errors is only logged.
    if (std::exchange(_isReporting, true))
        return;
    Dispatch(TextEvent(Events::UNCAUGHT_ERROR, text));
    _isReporting = false;
}

} // namespace Platform
