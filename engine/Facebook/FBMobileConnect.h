#pragma once

#include "engine/Facebook/FBConnection.h"
#include "platform/Display/Stage.h"

namespace TidbitEngine {

/// Signs in on a mobile device, where the network's login page opens in a web view over the stage.
class FBMobileConnect : public FBConnection
{
public:
    FBMobileConnect(std::string appVersion, std::string appId, std::vector<std::string> permissions, Stage& stage,
                    FacebookCallback callback);

private:
    void Initialise(Social::Answer answer) override;
    void ReadPermissions(Social::Answer answer) override;
    void LogInToNetwork(Social::Answer answer) override;
    void LogOutOfNetwork(Social::Answer answer) override;
    bool HoldsToken() const override;
    void ForgetKeptSignIn() override;

    Weak<Stage> _stageRef;
};

} // namespace TidbitEngine
