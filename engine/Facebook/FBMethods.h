#pragma once

#include "engine/Facebook/FBDialogs.h"

namespace TidbitEngine {

/// The network's dialogs on the web, through the page; on the desktop only requests and notifications go out, as
/// Graph reads, and the other dialogs open nothing and never answer. One dialog at a time: a second replaces the
/// callbacks of the first.
class FBMethods
{
public:
    static void SendRequests(const std::vector<std::string>& ids, const std::string& title, const std::string& message,
                             const ExcludedIds& excludeIds = std::nullopt, RecipientsCallback success = nullptr,
                             DialogFailureCallback failure = nullptr);
    static void InviteFriends(const std::vector<std::string>& ids, const std::string& title, const std::string& message,
                              const ExcludedIds& excludeIds = std::nullopt, RecipientsCallback success = nullptr,
                              DialogFailureCallback failure = nullptr);
    static void InviteFriendsDialogWindow(const std::string& title, const std::string& message,
                                          RecipientsCallback success = nullptr,
                                          DialogFailureCallback failure = nullptr);
    static void SendNotification(const std::string& userId, const std::string& templateText, const std::string& link,
                                 const std::string& reference = "", Callback<> success = nullptr,
                                 DialogFailureCallback failure = nullptr);
    static void PostToWall(const std::string& name, const std::string& description = "",
                           const std::string& caption = "", const std::string& picture = "",
                           const std::string& link = "", Callback<> success = nullptr,
                           DialogFailureCallback failure = nullptr);
    /// The success callback gets the whole answer.
    static void PayRequest(const std::string& requestId, const std::string& product,
                           Callback<const Value&> success = nullptr, DialogFailureCallback failure = nullptr,
                           const std::string& testCurrency = "");
};

} // namespace TidbitEngine
