#pragma once

#include "engine/Facebook/FBConnection.h"

namespace TidbitEngine {

/// Signs in on the web, through the page that holds the game, or on the desktop, in the network's own login
/// window; it chooses between the two at each step.
class FBConnect : public FBConnection
{
public:
    FBConnect(std::string appVersion, std::string appId, std::vector<std::string> permissions,
              FacebookCallback callback);

private:
    void Initialise(Social::Answer answer) override;
    void ReadPermissions(Social::Answer answer) override;
    void LogInToNetwork(Social::Answer answer) override;
    void LogOutOfNetwork(Social::Answer answer) override;
    bool HoldsToken() const override;
    void ForgetKeptSignIn() override;
};

} // namespace TidbitEngine
