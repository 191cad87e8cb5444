#pragma once

#include "platform/Host/Http.h"
#include "platform/Social/SignInPage.h"
#include "platform/Social/Social.h"
#include "platform/Social/WebView.h"

#include <optional>

namespace Platform::Social {

/// What the desktop and the mobile entry share: the network's requests over HTTP, and a sign-in that is kept
/// between runs in a file that only the player may read. The token is never written anywhere else.
class NativeSocial : public Object
{
public:
    static NativeSocial& Current();

    /// Answers with the kept sign-in once a read of "/me" has shown it to be good, and otherwise with nothing.
    void Init(const std::string& appId, Answer answer);
    /// Shows the sign-in page, in the web view or else over the stage, and answers with the new sign-in; with
    /// nothing once the player gives up. A page that is already open answers nothing and goes.
    void Login(const std::vector<std::string>& permissions, Answer answer, WebView* webView = nullptr);
    /// Forgets the sign-in, here and at the network, and then answers with nothing.
    void Logout(Answer answer);

    /// A read of the network's Graph. The token goes with it unless `parameters` holds one. A reply with a `data`
    /// list answers with the list.
    void Api(const std::string& path, Record parameters, Answer answer);
    /// Shows a dialog in the web view, and answers with the variables of its closing page once the player has sent
    /// it; with a failure once they close it. A dialog that another replaces is closed, and answers nothing.
    void Dialog(const std::string& path, WebView& webView, Record parameters, Answer answer);

    const std::optional<SignIn>& CurrentSignIn() const { return _signIn; }

private:
    void SignInWith(const std::vector<std::string>& asked, const std::vector<std::string>& granted);
    void EndLogin(const Value& result);
    void SendDialog(const std::string& path, const Record& parameters, WebView& webView);
    void EndDialog(WebView& webView, const Value& result, const Value& failure);
    void Keep(const std::optional<SignIn>& signIn);
    std::optional<SignIn> Kept() const;

    std::string _appId;
    std::optional<SignIn> _signIn;
    Weak<SignInPage> _page;
    Weak<WebView> _webView;
    Answer _loginAnswer;
    Weak<WebView> _dialogView;
    Answer _dialogAnswer;
};

/// The network's address for a path, such as "/graph/me".
std::string NetworkAddress(std::string_view path);

/// Asks the network, and answers with the reply's JSON or with a failure in the network's words.
void Fetch(const HttpRequest& request, const Answer& answer);

} // namespace Platform::Social
