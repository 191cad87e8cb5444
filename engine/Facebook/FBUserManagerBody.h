#pragma once

#include "engine/Facebook/FBQueries.h"
#include "engine/Managers/Singleton.h"
#include "platform/Data/Texts.h"

namespace TidbitEngine {

/// What both managers do: start one query of each kind, and hand its end to the latest pair of callbacks.
/// The reads' results are in `FBUserInfo` by the time the success callback runs.
template <class Manager, class UserQuery, class FriendsQuery, class InvitableQuery>
class FBUserManagerBody : public Singleton<Manager>
{
public:
    void GetUser(const std::vector<std::string>& fields, Callback<> onSuccess, Callback<> onFailed,
                 ProgressCallback onProgress = nullptr)
    {
        Hold(std::move(onSuccess), std::move(onFailed));
        _fbUserDetials = New<UserQuery>(FieldsOf(fields), Handler(), std::move(onProgress));
    }

    void GetFriends(const std::vector<std::string>& fields, Callback<> onSuccess, Callback<> onFailed,
                    ProgressCallback onProgress = nullptr)
    {
        Hold(std::move(onSuccess), std::move(onFailed));
        _fbUserFriendFields = New<FriendsQuery>(FieldsOf(fields), Handler(), std::move(onProgress));
    }

    void GetInvitableFriends(const std::vector<std::string>& fields, Callback<> onSuccess, Callback<> onFailed,
                             ProgressCallback onProgress = nullptr)
    {
        Hold(std::move(onSuccess), std::move(onFailed));
        _fbInvitableFriendsFields = New<InvitableQuery>(FieldsOf(fields), Handler(), std::move(onProgress));
    }

protected:
    FBUserManagerBody() : Singleton<Manager>("FBUserManager.getInstance()") {}

private:
    static Record FieldsOf(const std::vector<std::string>& fields) { return {{"fields", Join(fields, ',')}}; }

    void Hold(Callback<> onSuccess, Callback<> onFailed)
    {
        _cbSuccess = std::move(onSuccess);
        _cbFailed = std::move(onFailed);
    }

    FacebookCallback Handler() { return {this, &FBUserManagerBody::On_Notice}; }

    void On_Notice(const FacebookGraphAPIEvent& event)
    {
        const std::string& type = event.Type();
        const bool isSuccess = type == FacebookGraphAPIEvent::USER_DETAILS_COMPLETE;
        if (!isSuccess && type != FacebookGraphAPIEvent::TIMED_OUT && type != FacebookGraphAPIEvent::ERROR)
            return;
        _fbUserDetials = nullptr;
        _fbUserFriendFields = nullptr;
        _fbInvitableFriendsFields = nullptr;
        (isSuccess ? _cbSuccess : _cbFailed)();
    }

    Ref<UserQuery> _fbUserDetials;
    Ref<FriendsQuery> _fbUserFriendFields;
    Ref<InvitableQuery> _fbInvitableFriendsFields;
    Callback<> _cbSuccess;
    Callback<> _cbFailed;
};

} // namespace TidbitEngine
