#pragma once

#include "engine/Namespace.h"

namespace TidbitEngine::DeviceType {

// By the operating system.

bool isWindows();
bool isMac();
bool isLinux();
bool isDesktop();

bool isAndroid();
bool isIOS();
bool isBlackBerry();

/// Chooses between the web and the mobile behaviour throughout the game. False in a web page, even on a phone.
bool isMobile();

// By what runs the program.

bool isDesktopApplication();
bool isMobileApplication();
bool isStandAlonePlayer();
bool isBrowserPlugIn();
bool isExternalHost();

} // namespace TidbitEngine::DeviceType
