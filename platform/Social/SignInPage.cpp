#include "platform/Social/SignInPage.h"

#include "platform/Text/TextField.h"

#include <map>

namespace Platform::Social {
namespace {

/// What the player is asked to allow.
std::string Wording(const std::string& permission)
{
    static const std::map<std::string, std::string, std::less<>> WORDINGS{
        {"public_profile", "Your name and profile"},
        {"user_friends", "Your friends who play"},
        {"email", "Your email address"},
    };
    const auto found = WORDINGS.find(permission);
    return found != WORDINGS.end() ? found->second : permission;
}

} // namespace

SignInPage::SignInPage(const std::vector<std::string>& permissions, SignInCallback onSignIn, Callback<> onCancel)
    : LocalPage("SocialSignIn"), _onSignIn(std::move(onSignIn))
{
    constexpr double ROW_SPACING = 40;
    auto& rows = Page().Child<Sprite>("permissions");
    for (const std::string& permission : permissions) {
        auto row = rows.AddChild(Clip::Create("SocialPermission"));
        row->SetName(permission);
        row->SetY(ROW_SPACING * static_cast<double>(_permissions.size()));
        row->Field("tf").SetText(Wording(permission));
        auto& box = row->Child<CheckBox>("box");
        box.SetSelected(true);
        _permissions.emplace_back(permission, &box);
    }
    OnButton("signInBtn", {this, &SignInPage::On_SignIn});
    OnButton("cancelBtn", std::move(onCancel));
}

void SignInPage::ShowFailure(const std::string& text)
{
    SetWaiting(false);
    SetText("errorTf", text);
}

void SignInPage::On_SignIn()
{
    std::vector<std::string> granted;
    for (const auto& [permission, box] : _permissions) {
        if (box->IsSelected())
            granted.push_back(permission);
    }
    SetWaiting(true);
    SetText("errorTf", "");
    _onSignIn(granted);
}

} // namespace Platform::Social
