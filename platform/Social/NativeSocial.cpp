#include "platform/Social/NativeSocial.h"

#include "platform/Social/DialogPage.h"

#include "platform/Core/Application.h"
#include "platform/Core/Configuration.h"
#include "platform/Core/Run.h"
#include "platform/Data/Json.h"
#include "platform/Data/Texts.h"
#include "platform/Display/Stage.h"
#include "platform/Host/Host.h"
#include "platform/Net/HttpLoader.h"
#include "platform/Net/Url.h"

namespace Platform::Social {
namespace {

constexpr const char* KEPT_NAME = "social-sign-in";

/// How the page words a dialog of that path.
DialogPage::Wording WordingOf(const std::string& path, const Record& parameters)
{
    const auto text = [&](std::string_view key) { return parameters[key].ToText(); };
    if (path == "/apprequests") {
        const std::size_t count = text("to").empty() ? 0 : Split(text("to"), ',').size();
        return {text("title"), text("message"),
                count == 0 ? "You choose the friends."
                           : "To " + std::to_string(count) + (count == 1 ? " friend" : " friends"),
                "Send"};
    }
    if (path == "/feed")
        return {"Post to your wall", text("name") + ": " + text("description"), text("caption"), "Post"};
    if (path == "/pay")
        return {"Pay", "Buy from the game", text("product"), "Pay"};
    return {"Notify", text("template"), text("href"), "Send"};
}

/// Which network a kept sign-in belongs to. The stand-in on this machine takes a new port at each start.
std::string NetworkKey()
{
    const std::string& address = Configuration::Current().socialAddress;
    return Url::IsOnThisMachine(address) ? "this machine" : address;
}

} // namespace

std::string NetworkAddress(std::string_view path)
{
    return Configuration::Current().socialAddress + std::string(path);
}

void Fetch(const HttpRequest& request, const Answer& answer)
{
    HttpLoader::Start({
        .request = request,
        .onComplete = Callback<const std::string&>::Unowned([answer](const std::string& body) {
            Value reply;
            try {
                reply = Json::Parse(body);
            } catch (const Error& error) {
                answer(Value(), Failure(std::string("The network's reply is not JSON: ") + error.what()));
                return;
            }
            answer(reply, Value());
        }),
        .onFailure = Callback<const std::string&>::Unowned(
            [answer](const std::string& reason) { answer(Value(), Failure(reason)); }),
    });
}

NativeSocial& NativeSocial::Current()
{
    return PerRun<NativeSocial>();
}

void NativeSocial::Init(const std::string& appId, Answer answer)
{
    _appId = appId;
    const std::optional<SignIn> kept = Kept();
    if (!kept) {
        answer(Value(), Value());
        return;
    }
    Api("/me", {{"fields", "id"}, {"access_token", kept->accessToken}},
        {this, [this, kept = *kept, answer = std::move(answer)](const Value& me, const Value& failure) {
             if (FieldOf(me, "id").ToText() != kept.userId) {
                 answer(Value(), failure);
                 return;
             }
             _signIn = kept;
             // A sign-in page that an earlier attempt opened would stay over the game, which needs it no more.
             if (_page)
                 EndLogin(Value());
             answer(kept.ToValue(), Value());
         }});
}

void NativeSocial::Login(const std::vector<std::string>& permissions, Answer answer, WebView* webView)
{
    if (_page)
        EndLogin(Value());
    _loginAnswer = std::move(answer);
    _webView = webView;
    auto page = New<SignInPage>(
        permissions,
        SignInPage::SignInCallback{
            this, [this, permissions](const std::vector<std::string>& granted) { SignInWith(permissions, granted); }},
        Callback<>{this, [this] { EndLogin(Value()); }});
    _page = page.Get();
    if (webView)
        webView->Show(page, "local sign-in page");
    else
        Stage::Current().AddChild(page);
}

void NativeSocial::SignInWith(const std::vector<std::string>& asked, const std::vector<std::string>& granted)
{
    const Record form{{"app_id", _appId}, {"scope", Join(asked, ',')}, {"granted", Join(granted, ',')}};
    Fetch(Url::Request(NetworkAddress("/social/signin"), form, "POST"),
          {this, [this](const Value& reply, const Value& failure) {
               const SignIn signIn{FieldOf(reply, "user_id").ToText(), FieldOf(reply, "access_token").ToText()};
               if (signIn.userId.empty() || signIn.accessToken.empty()) {
                   const std::string reason = ReasonOf(failure);
                   if (_page)
                       _page->ShowFailure("Could not sign in: " + (reason.empty() ? "the network said no." : reason));
                   return;
               }
               _signIn = signIn;
               Keep(signIn);
               EndLogin(signIn.ToValue());
           }});
}

void NativeSocial::EndLogin(const Value& result)
{
    if (auto* webView = _webView.Get())
        webView->Close();
    else if (auto* page = _page.Get())
        page->RemoveFromParent();
    _page = nullptr;
    _webView = nullptr;
    std::exchange(_loginAnswer, nullptr)(result, Value());
}

void NativeSocial::Logout(Answer answer)
{
    const std::optional<SignIn> signIn = std::exchange(_signIn, std::nullopt);
    Keep(std::nullopt);
    if (!signIn) {
        answer(Value(), Value());
        return;
    }
    Fetch(Url::Request(NetworkAddress("/social/signout"), {{"access_token", signIn->accessToken}}, "POST"),
          Answer::Unowned([answer = std::move(answer)] { answer(Value(), Value()); }));
}

void NativeSocial::Api(const std::string& path, Record parameters, Answer answer)
{
    if (_signIn && !parameters.Has("access_token"))
        parameters.Set("access_token", _signIn->accessToken);
    const std::string address = NetworkAddress("/graph" + std::string(path.starts_with('/') ? "" : "/") + path);
    Fetch(Url::Request(Url::Encode(address), parameters),
          Answer::Unowned([answer = std::move(answer)](const Value& reply, const Value& failure) {
              if (FieldOf(reply, "data").GetKind() == Value::Kind::List)
                  answer(reply["data"], Value());
              else
                  answer(reply, failure);
          }));
}

void NativeSocial::Dialog(const std::string& path, WebView& webView, Record parameters, Answer answer)
{
    // The dialog that this one replaces goes without an answer: its callbacks have been replaced too.
    if (WebView* replaced = _dialogView.Get())
        replaced->Close();
    _dialogView = &webView;
    _dialogAnswer = std::move(answer);
    if (_signIn)
        parameters.Set("access_token", _signIn->accessToken);
    const Weak<WebView> view(&webView);
    webView.Show(New<DialogPage>(WordingOf(path, parameters),
                                 Callback<>{this,
                                            [this, path, parameters, view] {
                                                if (view)
                                                    SendDialog(path, parameters, *view);
                                            }},
                                 Callback<>{this,
                                            [this, view] {
                                                if (view)
                                                    EndDialog(*view, Value(), "The player closed the dialog.");
                                            }}),
                 "local dialog " + path);
}

void NativeSocial::SendDialog(const std::string& path, const Record& parameters, WebView& webView)
{
    const Weak<WebView> view(&webView);
    Fetch(Url::Request(Url::Encode(NetworkAddress("/social/dialog" + path)), parameters, "POST"),
          {this, [this, view](const Value& reply, const Value& failure) {
               if (view)
                   EndDialog(*view, reply, failure.IsNone() ? Value() : Value(ReasonOf(failure)));
           }});
    if (LocalPage* page = webView.CurrentPage())
        page->SetWaiting(true);
}

void NativeSocial::EndDialog(WebView& webView, const Value& result, const Value& failure)
{
    const bool isCurrent = &webView == _dialogView.Get();
    webView.Close();
    if (!isCurrent)
        return;
    _dialogView = nullptr;
    std::exchange(_dialogAnswer, nullptr)(result, failure);
}

void NativeSocial::Keep(const std::optional<SignIn>& signIn)
{
    std::string text;
    if (signIn) {
        text = Json::Write(
            Record{{"network", NetworkKey()}, {"userID", signIn->userId}, {"accessToken", signIn->accessToken}});
    }
    try {
        CurrentHost().storage.Write(KEPT_NAME, text);
    } catch (const Error&) {
        // The sign-in still serves this run; the next one asks again.
        Application::Current().Warn("The sign-in could not be kept for the next time.");
    }
}

std::optional<SignIn> NativeSocial::Kept() const
{
    const std::optional<std::string> text = CurrentHost().storage.Read(KEPT_NAME);
    if (!text || text->empty())
        return std::nullopt;
    try {
        const Value kept = Json::Parse(*text);
        // A token of another network would only be refused.
        if (kept["network"].ToText() != NetworkKey())
            return std::nullopt;
        SignIn signIn{kept["userID"].ToText(), kept["accessToken"].ToText()};
        if (!signIn.userId.empty() && !signIn.accessToken.empty())
            return signIn;
    } catch (const Error&) {
    }
    return std::nullopt;
}

} // namespace Platform::Social
