#include "engine/Facebook/FBConnection.h"

namespace TidbitEngine {

FBConnection::FBConnection(std::string appVersion, std::string appId, std::vector<std::string> permissions,
                           FacebookCallback callback)
    : _applicationVersion(std::move(appVersion)), _applicationID(std::move(appId)),
      _permissions(std::move(permissions)), _callBack(std::move(callback))
{}

void FBConnection::Start()
{
    // The network's cross-domain policies have no counterpart here.
    Send(FacebookGraphAPIEvent::INIT);
    init();
}

void FBConnection::init()
{
    try {
        StartTimeOut();
        Initialise(AnswerTo(&FBConnection::On_Initialised));
    } catch (const std::exception& error) {
        StopTimeOut();
        Send(FacebookGraphAPIEvent::ERROR, error.what());
    }
}

Record FBConnection::InitOptions(bool status) const
{
    return {{"status", status}, {"xfbml", true}, {"cookie", true}, {"version", _applicationVersion}};
}

Social::Answer FBConnection::AnswerTo(Step step)
{
    // Once its owner has let the attempt go, a late answer opens no sign-in and tells nobody.
    return {this, [this, step](const Value& result, const Value& failure) {
                if (_callBack)
                    (this->*step)(result, failure);
            }};
}

void FBConnection::On_Initialised(const Value& signIn, const Value&)
{
    Send(FacebookGraphAPIEvent::FINISHED_INIT);
    StopTimeOut();
    if (signIn.IsNone()) {
        Login();
        return;
    }
    StartTimeOut();
    ReadPermissions(AnswerTo(&FBConnection::On_Permissions));
}

void FBConnection::On_Permissions(const Value& rows, const Value&)
{
    StopTimeOut();
    if (rows.IsNone()) {
        Send(FacebookGraphAPIEvent::NOT_CONNECTED);
        return;
    }
    bool isDeclined = false;
    try {
        for (const Value& row : rows.AsList())
            isDeclined = isDeclined || row["status"].ToText() == "declined";
    } catch (const std::exception& error) {
        Send(FacebookGraphAPIEvent::ERROR, error.what());
        return;
    }
    if (!isDeclined) {
        Send(FacebookGraphAPIEvent::LOGGED_IN);
        return;
    }
    ForgetKeptSignIn();
    Send(FacebookGraphAPIEvent::CHECK_USER_PERMISSIONS, rows);
}

void FBConnection::Login()
{
    LogInToNetwork(AnswerTo(&FBConnection::On_LoggedIn));
}

void FBConnection::On_LoggedIn(const Value& signIn, const Value&)
{
    Send(signIn.IsNone() ? FacebookGraphAPIEvent::NOT_CONNECTED : FacebookGraphAPIEvent::LOGGED_IN);
}

void FBConnection::LogOut()
{
    LogOutOfNetwork(Social::Answer::Unowned([self = Ref<FBConnection>(this)] { self->On_LoggedOut(); }));
}

void FBConnection::On_LoggedOut()
{
    Send(FacebookGraphAPIEvent::NOT_CONNECTED);
}

void FBConnection::StartTimeOut()
{
    StopTimeOut();
    _timeoutInterval = Timer::After(_timeoutTime, {this, &FBConnection::On_TimeOut});
}

void FBConnection::StopTimeOut()
{
    _timeoutInterval = nullptr;
}

void FBConnection::On_TimeOut()
{
    StopTimeOut();
    Send(FacebookGraphAPIEvent::TIMED_OUT, "Not sure why it keeps timing out");
}

void FBConnection::Send(std::string_view type, Value data)
{
    _callBack(FacebookGraphAPIEvent(type, std::move(data)));
}

} // namespace TidbitEngine
