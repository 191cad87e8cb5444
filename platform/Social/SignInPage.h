#pragma once

#include "platform/Display/CheckBox.h"
#include "platform/Social/LocalPage.h"

namespace Platform::Social {

/// The network's sign-in page, which asks for the permissions; the player may untick each. The desktop shows it as a
/// window over the game, and a mobile device in a web view.
class SignInPage : public LocalPage
{
public:
    using SignInCallback = Callback<const std::vector<std::string>&>;

    /// `onSignIn` gets the permissions that the player grants.
    SignInPage(const std::vector<std::string>& permissions, SignInCallback onSignIn, Callback<> onCancel);

    /// Lets the player try again, or give up.
    void ShowFailure(const std::string& text);

private:
    void On_SignIn();

    std::vector<std::pair<std::string, Ref<CheckBox>>> _permissions;
    SignInCallback _onSignIn;
};

} // namespace Platform::Social
