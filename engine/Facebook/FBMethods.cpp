#include "engine/Facebook/FBMethods.h"

#include "engine/System/ExternalInterfaceExt.h"
#include "platform/Core/Run.h"

namespace TidbitEngine {
namespace {

struct WebDialogs : FBDialogs
{};

FBDialogs& Dialogs()
{
    return PerRun<WebDialogs>();
}

bool IsInPage()
{
    return ExternalInterfaceExt::IsAvilable();
}

constexpr const char* IFRAME = "iframe";

/// Opening these raises no error: a failure opens nothing, and the callbacks stay pending.
template <class F>
void Quietly(const F& open)
{
    try {
        open();
    } catch (const std::exception&) {
    }
}

} // namespace

void FBMethods::SendRequests(const std::vector<std::string>& ids, const std::string& title, const std::string& message,
                             const ExcludedIds& excludeIds, RecipientsCallback success, DialogFailureCallback failure)
{
    Dialogs().Hold(FBDialogs::ForRecipients(std::move(success)), std::move(failure));
    Record parameters{
        {"title", title}, {"to", FBDialogs::JoinedIds(ids)}, {"message", message}, {"data", "AppRequestTracking"}};
    if (excludeIds)
        parameters.Set("excludeIds", FBDialogs::IdList(excludeIds));
    if (IsInPage())
        Dialogs().OpenInPage("apprequests", IFRAME, parameters, FBDialogs::Yield::Recipients);
    else
        Dialogs().AskGraph("apprequests", parameters, FBDialogs::Yield::Recipients);
}

void FBMethods::InviteFriends(const std::vector<std::string>& ids, const std::string& title, const std::string& message,
                              const ExcludedIds& excludeIds, RecipientsCallback success, DialogFailureCallback failure)
{
    Dialogs().Hold(FBDialogs::ForRecipients(std::move(success)), std::move(failure));
    if (IsInPage()) {
        Quietly([&] {
            Dialogs().OpenInPage("apprequests", IFRAME, FBDialogs::RequestOf(ids, title, message, excludeIds),
                                 FBDialogs::Yield::Recipients);
        });
    }
}

void FBMethods::InviteFriendsDialogWindow(const std::string& title, const std::string& message,
                                          RecipientsCallback success, DialogFailureCallback failure)
{
    Dialogs().Hold(FBDialogs::ForRecipients(std::move(success)), std::move(failure));
    if (IsInPage()) {
        Quietly([&] {
            Dialogs().OpenInPage("apprequests", IFRAME,
                                 {{"title", title}, {"message", message}, {"filters", List{"app_non_users"}}},
                                 FBDialogs::Yield::Recipients);
        });
    }
}

void FBMethods::SendNotification(const std::string& userId, const std::string& templateText, const std::string& link,
                                 const std::string& reference, Callback<> success, DialogFailureCallback failure)
{
    Dialogs().Hold(FBDialogs::ForNothing(std::move(success)), std::move(failure));
    const Record parameters{{"href", link}, {"template", templateText}, {"ref", reference}};
    Quietly([&] {
        if (IsInPage())
            Dialogs().OpenInPage(userId + "/notifications", IFRAME, parameters, FBDialogs::Yield::Nothing);
        else
            Dialogs().AskGraph(userId + "/notifications", parameters, FBDialogs::Yield::Nothing);
    });
}

void FBMethods::PostToWall(const std::string& name, const std::string& description, const std::string& caption,
                           const std::string& picture, const std::string& link, Callback<> success,
                           DialogFailureCallback failure)
{
    Dialogs().Hold(FBDialogs::ForNothing(std::move(success)), std::move(failure));
    if (IsInPage()) {
        Dialogs().OpenInPage(
            "feed", IFRAME,
            {{"name", name}, {"description", description}, {"caption", caption}, {"picture", picture}, {"link", link}},
            FBDialogs::Yield::Nothing);
    }
}

void FBMethods::PayRequest(const std::string& requestId, const std::string& product, Callback<const Value&> success,
                           DialogFailureCallback failure, const std::string& testCurrency)
{
    Dialogs().Hold(std::move(success), std::move(failure));
    if (!IsInPage())
        return;
    Record parameters{{"action", "purchaseitem"}, {"request_id", requestId}, {"product", product}};
    if (!testCurrency.empty())
        parameters.Set("test_currency", testCurrency);
    Dialogs().OpenInPage("pay", "", parameters, FBDialogs::Yield::Answer);
}

} // namespace TidbitEngine
