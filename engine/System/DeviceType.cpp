/*
 * Answers questions about the platform from two separate sources: the operating system's name, and
 * a player type worked out from the mobile flag and the page bridge. The two can disagree: in a
 * web page on Windows, isDesktop holds while isDesktopApplication does not.
 */
#include "engine/System/DeviceType.h"

#include "platform/Core/Application.h"
#include "platform/Data/Texts.h"
#include "platform/Services/PageBridge.h"

namespace TidbitEngine::DeviceType {
namespace {

bool SystemIs(std::string_view firstLetters)
{
    return ToLower(Application::Current().SystemName()).starts_with(ToLower(firstLetters));
}

std::string_view PlayerType()
{
    // Tested before the page, so a mobile application never counts as a plug-in.
    // isMobileApplication compares this exact spelling, so both change together.
    if (Application::Current().IsMobile())
        return "Andriod";
    return PageBridge::IsAvailable() ? "PlugIn" : "Desktop";
}

} // namespace

bool isWindows()
{
    return SystemIs("WIN");
}

bool isMac()
{
    return SystemIs("MAC");
}

bool isLinux()
{
    return SystemIs("LIN");
}

bool isDesktop()
{
    return isWindows() || isMac() || isLinux();
}

bool isAndroid()
{
    return SystemIs("AND");
}

bool isIOS()
{
    return SystemIs("IOS");
}

bool isBlackBerry()
{
    return SystemIs("QNX");
}

bool isMobile()
{
    return Application::Current().IsMobile();
}

bool isDesktopApplication()
{
    return PlayerType() == "Desktop";
}

bool isMobileApplication()
{
    return PlayerType() == "Andriod" || PlayerType() == "iOS";
}

bool isStandAlonePlayer()
{
    return PlayerType() == "StandAlone";
}

bool isBrowserPlugIn()
{
    return PlayerType() == "ActiveX" || PlayerType() == "PlugIn";
}

bool isExternalHost()
{
    return PlayerType() == "External";
}

} // namespace TidbitEngine::DeviceType
