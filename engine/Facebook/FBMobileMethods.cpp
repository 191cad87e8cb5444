#include "engine/Facebook/FBMobileMethods.h"

#include "platform/Core/Run.h"
#include "platform/Social/NativeSocial.h"

namespace TidbitEngine {
namespace {

struct MobileDialogs : FBDialogs
{
    Weak<Stage> stage;
};

MobileDialogs& Dialogs()
{
    return PerRun<MobileDialogs>();
}

/// Holds the callbacks and opens the dialog, once there is a stage to open it on.
void Open(Callback<const Value&> success, DialogFailureCallback failure, const std::string& path, Record parameters,
          FBDialogs::Yield yield, bool isQuiet = false)
{
    Stage* stage = Dialogs().stage.Get();
    if (!stage)
        return;
    Dialogs().Hold(std::move(success), std::move(failure));
    try {
        Dialogs().OpenInWebView(*stage, path, std::move(parameters), yield);
    } catch (const std::exception&) {
        if (!isQuiet)
            throw;
    }
}

} // namespace

void FBMobileMethods::StageRef(Stage& stage)
{
    Dialogs().stage = &stage;
}

void FBMobileMethods::SendRequests(const std::vector<std::string>& ids, const std::string& title,
                                   const std::string& message, const ExcludedIds& excludeIds,
                                   RecipientsCallback success, DialogFailureCallback failure)
{
    Record parameters{{"title", title}, {"to", FBDialogs::JoinedIds(ids)}, {"message", message}, {"data", "tracking"}};
    if (excludeIds)
        parameters.Set("excludeIds", FBDialogs::IdList(excludeIds));
    Open(FBDialogs::ForRecipients(std::move(success)), std::move(failure), "/apprequests", std::move(parameters),
         FBDialogs::Yield::Recipients);
}

void FBMobileMethods::InviteFriends(const std::vector<std::string>& ids, const std::string& title,
                                    const std::string& message, const ExcludedIds& excludeIds,
                                    RecipientsCallback success, DialogFailureCallback failure)
{
    Open(FBDialogs::ForRecipients(std::move(success)), std::move(failure), "/apprequests",
         FBDialogs::RequestOf(ids, title, message, excludeIds), FBDialogs::Yield::Recipients);
}

void FBMobileMethods::InviteFriendsDialogWindow(const std::string& title, const std::string& message,
                                                RecipientsCallback success, DialogFailureCallback failure)
{
    Open(FBDialogs::ForRecipients(std::move(success)), std::move(failure), "/apprequests",
         {{"title", title}, {"message", message}, {"filters", List{"app_non_users"}}}, FBDialogs::Yield::Recipients,
         true);
}

void FBMobileMethods::SendNotification(const std::string& userId, const std::string& templateText,
                                       const std::string& link, const std::string& reference, Callback<> success,
                                       DialogFailureCallback failure)
{
    Open(FBDialogs::ForNothing(std::move(success)), std::move(failure), "/" + userId + "/notifications",
         {{"href", link}, {"template", templateText}, {"ref", reference}}, FBDialogs::Yield::Nothing, true);
}

void FBMobileMethods::PostToWall(const std::string& name, const std::string& description, const std::string& caption,
                                 const std::string& picture, const std::string& link, Callback<> success,
                                 DialogFailureCallback failure)
{
    const auto& signIn = Social::NativeSocial::Current().CurrentSignIn();
    Open(FBDialogs::ForNothing(std::move(success)), std::move(failure), "/feed",
         {{"name", name},
          {"description", description},
          {"caption", caption},
          {"picture", picture},
          {"link", link},
          {"access_token", signIn ? Value(signIn->accessToken) : Value()}},
         FBDialogs::Yield::Nothing);
}

void FBMobileMethods::PayRequest(const std::string& requestId, const std::string& product,
                                 Callback<const Value&> success, DialogFailureCallback failure, const std::string&)
{
    // A mobile payment says nothing to its success callback.
    const Callback<const Value&> done =
        success ? Callback<const Value&>::Unowned([success = std::move(success)] { success(Value()); }) : nullptr;
    Open(done, std::move(failure), "/pay",
         {{"action", "purchaseitem"}, {"request_id", requestId}, {"product", product}}, FBDialogs::Yield::Nothing);
}

} // namespace TidbitEngine
