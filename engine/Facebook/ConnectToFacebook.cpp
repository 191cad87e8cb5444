#include "engine/Facebook/ConnectToFacebook.h"

#include "engine/Facebook/FBMobileMethods.h"
#include "engine/System/DeviceType.h"
#include "engine/System/JSConsole.h"
#include "platform/Core/Run.h"

namespace TidbitEngine {

ConnectToFacebook::ConnectToFacebook(std::string appVersion, std::string appId, std::vector<std::string> permissions,
                                     Stage& stage, Callback<> onSuccess, Callback<> onFailed)
    : _appVersion(std::move(appVersion)), _appId(std::move(appId)), _cbSuccess(std::move(onSuccess)),
      _cbFailed(std::move(onFailed)), _appPerms(std::move(permissions))
{
    // Whoever started the attempt may let it go after a failure: a late success must still reach them.
    Run::Current().Keep(*this);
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
    if (type == FacebookGraphAPIEvent::CHECK_USER_PERMISSIONS)
        JSConsole::log("Checking Perms");
    if (type == FacebookGraphAPIEvent::LOGGED_IN)
        Succeed();
    else if (type == FacebookGraphAPIEvent::CHECK_USER_PERMISSIONS || type == FacebookGraphAPIEvent::NOT_CONNECTED ||
             type == FacebookGraphAPIEvent::TIMED_OUT || type == FacebookGraphAPIEvent::ERROR)
        Fail();
    // Only a time-out leaves the connection running.
    if (type != FacebookGraphAPIEvent::TIMED_OUT && type != FacebookGraphAPIEvent::INIT &&
        type != FacebookGraphAPIEvent::FINISHED_INIT && type != FacebookGraphAPIEvent::NOT_AUTHORIZED)
        Run::Current().Release(*this);
}

void ConnectToFacebook::Succeed()
{
    if (const Callback<> success = std::exchange(_cbSuccess, nullptr)) {
        _fbConnect = nullptr;
        success();
    }
}

void ConnectToFacebook::Fail()
{
    if (const Callback<> failed = std::exchange(_cbFailed, nullptr)) {
        _fbConnect = nullptr;
        failed();
    }
}

} // namespace TidbitEngine
