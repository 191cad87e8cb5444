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

std::string ReasonOf(const Value& failure)
{
    return FieldOf(FieldOf(failure, "error"), "message").ToText();
}

const Value& FieldOf(const Value& value, std::string_view key)
{
    static const Value UNSET;
    return value.GetKind() == Value::Kind::Record ? value[key] : UNSET;
}

} // namespace Platform::Social
