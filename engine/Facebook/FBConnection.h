#pragma once

#include "engine/Facebook/FacebookGraphAPIEvent.h"
#include "platform/Core/EventDispatcher.h"
#include "platform/Core/Timer.h"
#include "platform/Social/Social.h"

namespace TidbitEngine {

/// The sign-in that both connectors run: initialise, then read the permissions of a kept sign-in or else log in,
/// with a time-out on all but the login. A connector says only how its run mode reaches the network.
class FBConnection : public EventDispatcher
{
public:
    void init();
    void Login();
    void LogOut();
    bool isConnected() const { return HoldsToken(); }
    const std::string& applicationID() const { return _applicationID; }

protected:
    FBConnection(std::string appVersion, std::string appId, std::vector<std::string> permissions,
                 FacebookCallback callback);

    /// Sends `INIT` and starts; each connector calls it at the end of its constructor.
    void Start();
    Record InitOptions(bool status) const;
    const std::vector<std::string>& Permissions() const { return _permissions; }

    virtual void Initialise(Social::Answer answer) = 0;
    virtual void ReadPermissions(Social::Answer answer) = 0;
    virtual void LogInToNetwork(Social::Answer answer) = 0;
    virtual void LogOutOfNetwork(Social::Answer answer) = 0;
    virtual bool HoldsToken() const = 0;
    /// So that the next attempt asks for the permissions again, in place of meeting the same refusal for good.
    virtual void ForgetKeptSignIn() = 0;

private:
    using Step = void (FBConnection::*)(const Value&, const Value&);

    /// An answer that comes to nothing once the connector, or whoever it calls back, has gone.
    Social::Answer AnswerTo(Step step);

    void On_Initialised(const Value& signIn, const Value& failure);
    void On_Permissions(const Value& rows, const Value& failure);
    void On_LoggedIn(const Value& signIn, const Value& failure);
    void On_LoggedOut();

    void StartTimeOut();
    void StopTimeOut();
    void On_TimeOut();
    void Send(std::string_view type, Value data = Value());

    static constexpr std::uint32_t _timeoutTime = 10000;
    std::string _applicationVersion;
    std::string _applicationID;
    std::vector<std::string> _permissions;
    FacebookCallback _callBack;
    Ref<Timer> _timeoutInterval;
};

} // namespace TidbitEngine
