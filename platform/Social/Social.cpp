#include "platform/Social/Social.h"

namespace Platform::Social {

Value SignIn::ToValue() const
{
    return Record{{"userID", userId}, {"accessToken", accessToken}};
}

Value Failure(const std::string& message)
{
    return Record{{"error", Record{{"message", message}}}};
}

} // namespace Platform::Social
