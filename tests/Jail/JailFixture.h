#pragma once

#include "tests/Support/CannedGameTest.h"

#include "game/Objects/Cop.h"

namespace Tests {

/// The cops and the jail on canned replies: the account of `LoadAccount` (50 goldfish, 1000 purrweed, 2500.5 cash,
/// stamina 20 of 30), the texts that they show, and the button sounds, over a plain screen on which windows open.
class JailFixture : public CannedGameTest
{
protected:
    JailFixture();

    /// Puts the player in jail from `start` for that many seconds, which may be fewer than none, and shows the jail.
    void Jail(std::int64_t seconds, std::uint32_t leaveCost = 30);
    /// A street screen holding the encounter with a cop who wants that much stamina.
    void MeetCop(std::uint32_t staminaCost, std::uint32_t quantity = 250);

    /// A new plain street screen in place of the last, without a transition.
    static void ShowStreet();

    /// A reply to either way out of jail.
    static std::string ReleaseReply(bool isInJail, const Platform::Record& stats = {});
    /// What the text field that a player finds by that target holds.
    static std::string Shown(std::string_view target);
    static bool ShowsScreen(std::string_view className);

    static constexpr Platform::Date START{1'778'155'200'000}; ///< 7 May 2026, 12:00 UTC.
};

} // namespace Tests
