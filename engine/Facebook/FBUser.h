#pragma once

#include "engine/Facebook/FBCurrency.h"
#include "platform/Display/Sprite.h"

#include <optional>

namespace TidbitEngine {

/// A user of the network. Only the player has a locale, an email and a currency.
class FBUser : public Object
{
public:
    explicit FBUser(std::string id = "", std::string firstName = "", std::string lastName = "",
                    Ref<Sprite> picture = nullptr, std::string locale = "", std::string email = "",
                    std::optional<FBCurrency> currency = std::nullopt)
        : _id(std::move(id)), _firstName(std::move(firstName)), _lastName(std::move(lastName)),
          _picture(std::move(picture)), _locale(std::move(locale)), _email(std::move(email)),
          _currency(std::move(currency))
    {}

    const std::string& ID() const { return _id; }
    const std::string& FirstName() const { return _firstName; }
    const std::string& LastName() const { return _lastName; }
    std::string Name() const { return _firstName + " " + _lastName; }
    /// The sprite into which the picture loads; null for a user without one.
    const Ref<Sprite>& ProfileImage() const { return _picture; }
    /// Such as "en_US".
    const std::string& Locale() const { return _locale; }
    const std::string& Email() const { return _email; }
    const std::optional<FBCurrency>& Currency() const { return _currency; }

private:
    std::string _id;
    std::string _firstName;
    std::string _lastName;
    Ref<Sprite> _picture;
    std::string _locale;
    std::string _email;
    std::optional<FBCurrency> _currency;
};

} // namespace TidbitEngine
