#pragma once

#include "engine/Facebook/FBConnect.h"
#include "engine/Facebook/FBMobileConnect.h"

namespace TidbitEngine {

/// One attempt to sign in, in whichever run mode this is. It starts as it is made, and calls back once: the success
/// callback when the player is signed in, or the failure callback. It lasts as long as its maker holds it, and keeps
/// its connector until then, so that a success may still come after a time-out; once let go, it opens nothing and
/// calls nothing.
class ConnectToFacebook : public Object
{
public:
    ConnectToFacebook(std::string appVersion, std::string appId, std::vector<std::string> permissions, Stage& stage,
                      Callback<> onSuccess, Callback<> onFailed);

private:
    void On_Notice(const FacebookGraphAPIEvent& event);
    void Succeed();
    void Fail();

    std::string _appVersion;
    std::string _appId;
    Callback<> _cbSuccess;
    Callback<> _cbFailed;
    Ref<FBConnect> _fbConnect;
    Ref<FBMobileConnect> _fbMobileConnect;
    std::vector<std::string> _appPerms;
};

} // namespace TidbitEngine
