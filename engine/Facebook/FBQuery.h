#pragma once

#include "engine/Facebook/FBUserInfo.h"
#include "engine/Facebook/FacebookGraphAPIEvent.h"
#include "engine/Net/BaseWebRequest.h"
#include "platform/Net/ImageQueue.h"

namespace TidbitEngine {

/// How one of the six queries reads the network.
struct FBQueryPlan
{
    enum class Token
    {
        Never,
        OnDesktop, ///< Added on the desktop, where no page holds it.
        Always,
    };
    enum class Fills
    {
        User,
        Friends,
        NonAppFriends,
    };

    std::string_view path;
    Fills fills;
    bool isMobile;
    Token token;
    std::string_view queueName;
    std::size_t maxConnections; ///< 0 for the picture queue's own limit.
};

/// Reads the player, or a list of users, into `FBUserInfo`, and loads their pictures; then sends
/// `USER_DETAILS_COMPLETE`, or `ERROR`. Each query object serves one read, which starts as it is made.
class FBQuery : public Object
{
public:
    /// A list read asks for this many users at most.
    static constexpr int LIMIT = 5000;

protected:
    FBQuery(const FBQueryPlan& plan, Record parameters, FacebookCallback callback, ProgressCallback onProgress);

private:
    void Read(Record parameters);
    void On_Answer(const Value& result, const Value& failure);
    void AddUser(const Value& row);
    void AddList(const Value& rows);
    /// A holder that the row's picture will load into, or null for a row without one.
    Ref<Sprite> PictureOf(const Value& row);
    void On_Pictures();
    void Send(std::string_view type, Value error = Value());

    FBQueryPlan _plan;
    FacebookCallback _callback;
    Ref<ImageQueue> _queue;
};

} // namespace TidbitEngine
