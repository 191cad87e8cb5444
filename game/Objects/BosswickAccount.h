#pragma once

#include "game/Objects/AccountStats.h"
#include "game/Objects/Jailobject.h"
#include "platform/Core/Object.h"

namespace BosswickCom {

/// The player's account as the server last told it. Only the statistics and the jail are replaced in place.
class BosswickAccount : public Object
{
public:
    BosswickAccount(std::string id, std::string name, Platform::Date lastLogin, std::string token, std::uint32_t catID,
                    std::uint32_t petID, bool isTutorialComplete, AccountStats stats, std::optional<Jailobject> jail)
        : _id(std::move(id)), _name(std::move(name)), _lastLogin(lastLogin), _catID(catID), _petID(petID),
          _token(std::move(token)), _isTutorialComplete(isTutorialComplete), _stats(stats), _jail(jail)
    {}

    /// The player's id at the social network, sent as `id`.
    const std::string& ID() const { return _id; }
    const std::string& Name() const { return _name; }
    Platform::Date LastLogin() const { return _lastLogin; }
    /// The chosen cat, whose picture is "Cat_mc" and this id.
    std::uint32_t CatID() const { return _catID; }
    /// The equipped pet.
    std::uint32_t PetID() const { return _petID; }
    /// Sent as `token` with every request that changes something.
    const std::string& Token() const { return _token; }
    bool isTutorialComplete() const { return _isTutorialComplete; }

    const AccountStats& Stats() const { return _stats; }
    void Stats(AccountStats stats) { _stats = stats; }
    /// None once the player has left jail.
    const std::optional<Jailobject>& Jail() const { return _jail; }
    void Jail(std::optional<Jailobject> jail) { _jail = jail; }

private:
    std::string _id;
    std::string _name;
    Platform::Date _lastLogin;
    std::uint32_t _catID;
    std::uint32_t _petID;
    std::string _token;
    bool _isTutorialComplete;
    AccountStats _stats;
    std::optional<Jailobject> _jail;
};

} // namespace BosswickCom
