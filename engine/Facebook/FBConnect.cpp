#include "engine/Facebook/FBConnect.h"

#include "engine/System/ExternalInterfaceExt.h"
#include "platform/Data/Texts.h"
#include "platform/Social/NativeSocial.h"
#include "platform/Social/PageSocial.h"

namespace TidbitEngine {
namespace {

bool IsInPage()
{
    return ExternalInterfaceExt::IsAvilable();
}

} // namespace

FBConnect::FBConnect(std::string appVersion, std::string appId, std::vector<std::string> permissions,
                     FacebookCallback callback)
    : FBConnection(std::move(appVersion), std::move(appId), std::move(permissions), std::move(callback))
{
    Start();
}

void FBConnect::Initialise(Social::Answer answer)
{
    if (IsInPage())
        Social::PageSocial::Current().Init(applicationID(), std::move(answer), InitOptions(false));
    else
        Social::NativeSocial::Current().Init(applicationID(), std::move(answer));
}

void FBConnect::ReadPermissions(Social::Answer answer)
{
    if (IsInPage())
        Social::PageSocial::Current().Api("/me/permissions", std::move(answer), {});
    else
        Social::NativeSocial::Current().Api("/me/permissions", {}, std::move(answer));
}

void FBConnect::LogInToNetwork(Social::Answer answer)
{
    if (IsInPage()) {
        Social::PageSocial::Current().Login(std::move(answer), {{"scope", Join(Permissions(), ',')}});
    } else {
        Social::NativeSocial::Current().Login(Permissions(), std::move(answer));
    }
}

void FBConnect::LogOutOfNetwork(Social::Answer answer)
{
    if (IsInPage())
        Social::PageSocial::Current().Logout(std::move(answer));
    else
        Social::NativeSocial::Current().Logout(std::move(answer));
}

bool FBConnect::HoldsToken() const
{
    return IsInPage() || Social::NativeSocial::Current().CurrentSignIn().has_value();
}

void FBConnect::ForgetKeptSignIn()
{
    // The page signs in afresh at each start of the game.
    if (!IsInPage())
        Social::NativeSocial::Current().Logout(nullptr);
}

} // namespace TidbitEngine
