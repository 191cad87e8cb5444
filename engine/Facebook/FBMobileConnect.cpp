#include "engine/Facebook/FBMobileConnect.h"

#include "platform/Social/NativeSocial.h"
#include "platform/Social/WebView.h"

namespace TidbitEngine {

FBMobileConnect::FBMobileConnect(std::string appVersion, std::string appId, std::vector<std::string> permissions,
                                 Stage& stage, FacebookCallback callback)
    : FBConnection(std::move(appVersion), std::move(appId), std::move(permissions), std::move(callback)),
      _stageRef(&stage)
{
    Start();
}

void FBMobileConnect::Initialise(Social::Answer answer)
{
    // The options matter only to a page; the mobile entry keeps its sign-in itself.
    Social::NativeSocial::Current().Init(applicationID(), std::move(answer));
}

void FBMobileConnect::ReadPermissions(Social::Answer answer)
{
    Social::NativeSocial::Current().Api("/me/permissions", {}, std::move(answer));
}

void FBMobileConnect::LogInToNetwork(Social::Answer answer)
{
    auto webView = _stageRef->AddChild(New<Social::WebView>());
    webView->SetViewport({0, 0, Stage::WIDTH, Stage::HEIGHT});
    try {
        Social::NativeSocial::Current().Login(Permissions(), std::move(answer), webView.Get());
    } catch (...) {
        webView->Close();
        throw;
    }
}

void FBMobileConnect::LogOutOfNetwork(Social::Answer answer)
{
    Social::NativeSocial::Current().Logout(std::move(answer));
}

bool FBMobileConnect::HoldsToken() const
{
    return Social::NativeSocial::Current().CurrentSignIn().has_value();
}

void FBMobileConnect::ForgetKeptSignIn()
{
    Social::NativeSocial::Current().Logout(nullptr);
}

} // namespace TidbitEngine
