#pragma once

#include "engine/Namespace.h"
#include "platform/Core/Event.h"
#include "platform/Data/Value.h"

namespace TidbitEngine {

/// What a connector or a query tells its owner. It goes to one callback, and is never dispatched.
class FacebookGraphAPIEvent : public Event
{
public:
    static constexpr std::string_view INIT = "FacebookGraphAPIEventINIT";
    static constexpr std::string_view FINISHED_INIT = "FacebookGraphAPIEventFINISH_INIT";
    static constexpr std::string_view LOGGED_IN = "FacebookGraphAPIEventLOGGED_IN";
    static constexpr std::string_view NOT_AUTHORIZED = "FacebookGraphAPIEventNOT_AUTHORIZED";
    static constexpr std::string_view NOT_CONNECTED = "FacebookGraphAPIEventNOT_CONNECTED";
    static constexpr std::string_view CHECK_USER_PERMISSIONS = "FacebookGraphAPIEventCHECK_USER_PERMISSIONS";
    static constexpr std::string_view GET_USER_DETAILS = "FacebookGraphAPIEventUSER_DETAILS";
    static constexpr std::string_view USER_DETAILS_COMPLETE = "FacebookGraphAPIEventUSER_DETAILS_COMPLETE";
    static constexpr std::string_view TIMED_OUT = "FacebookGraphAPIEventTIME_OUT";
    static constexpr std::string_view ERROR = "FacebookGraphAPIEventERROR";

    explicit FacebookGraphAPIEvent(std::string_view type, Value data = Value(), Value error = Value())
        : Event(type), data(std::move(data)), error(std::move(error))
    {}

    Value data;
    Value error;
};

using FacebookCallback = Callback<const FacebookGraphAPIEvent&>;

} // namespace TidbitEngine
