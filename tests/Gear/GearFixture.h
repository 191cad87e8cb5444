#pragma once

#include "../Selection/SelectionFixture.h"

#include "platform/Data/Value.h"

namespace Tests {

/// The pets, weapons and empire screens on canned replies: the account of `LoadAccount` at level 12, whose pet is 2,
/// and the texts that the three panels show.
class GearFixture : public SelectionFixture
{
protected:
    GearFixture();

    /// A catalogue row of the server's, with the fields given in place of its own.
    static Platform::Record Pet(std::string_view id, const Platform::Record& changes = {});
    static Platform::Record Weapon(int id, const Platform::Record& changes = {});
    static Platform::Record Holding(std::string_view id, const Platform::Record& changes = {});
    static std::string Rows(const Platform::List& rows);

    static void SetPets(const Platform::List& rows);
    static void SetWeapons(const Platform::List& rows);
    static void SetHoldings(const Platform::List& rows);

    /// Types the quantity into the open quantity window and confirms it.
    void ConfirmQuantity(std::string_view quantity);
    /// The number that the pager shows as the current page.
    static std::string ShownPage();
};

} // namespace Tests
