/*
 * Starts the Facebook connection that suits the device and boils its notices down to success or
 * failure. Both kinds of connection report to `On_Notice`, which sorts by event type and passes
 * the result to the caller's callbacks.
 */
#include "engine/Facebook/ConnectToFacebook.h"

#include "engine/Facebook/FBMobileMethods.h"
#include "engine/System/DeviceType.h"
#include "engine/System/JSConsole.h"

namespace TidbitEngine {

// The callbacks are stored before the connection is made, so they are in place for its first
// notice.
ConnectToFacebook::ConnectToFacebook(std::string appVersion, std::string appId, std::vector<std::string> permissions,
                                     Stage& stage, Callback<> onSuccess, Callback<> onFailed)
    : _appVersion(std::move(appVersion)), _appId(std::move(appId)), _cbSuccess(std::move(onSuccess)),
      _cbFailed(std::move(onFailed)), _appPerms(std::move(permissions))
{
    const FacebookCallback onNotice{this, &ConnectToFacebook::On_Notice};
    if (DeviceType::isMobile()) {
        _fbMobileConnect = New<FBMobileConnect>(_appVersion, _appId, _appPerms, stage, onNotice);
        FBMobileMethods::StageRef(stage);
    } else {
        _fbConnect = New<FBConnect>(_appVersion, _appId, _appPerms, onNotice);
    }
}

void ConnectToFacebook::On_Notice(const FacebookGraphAPIEvent& event)
{
    const std::string& type = event.Type();
    // This type is logged here and then also counts as a failure below; types not named in either
    // branch are ignored.
    if (type == FacebookGraphAPIEvent::CHECK_USER_PERMISSIONS)
        JSConsole::log("Checking Perms");
    if (type == FacebookGraphAPIEvent::LOGGED_IN)
        Succeed();
    else if (type == FacebookGraphAPIEvent::CHECK_USER_PERMISSIONS || type == FacebookGraphAPIEvent::NOT_CONNECTED ||
             type == FacebookGraphAPIEvent::TIMED_OUT || type == FacebookGraphAPIEvent::ERROR)
        Fail();
}

void ConnectToFacebook::Succeed()
{
    // Taking the callback out before the call makes it run at most once, however many notices
    // follow. A null callback is passed over.
    if (const Callback<> success = std::exchange(_cbSuccess, nullptr))
        success();
}

void ConnectToFacebook::Fail()
{
    // Emptied apart from the success callback, so a failure after a success is still reported.
    if (const Callback<> failed = std::exchange(_cbFailed, nullptr))
        failed();
}

} // namespace TidbitEngine
