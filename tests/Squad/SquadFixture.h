#pragma once

#include "tests/Support/CannedGameTest.h"

#include "game/Windows/SelectSquadMembersWindow.h"

namespace Tests {

/// The squad window on canned replies: the player of `LoadAccount` at level 10, the friends A, B and C who play, two
/// squad slots, the texts that the window shows and the button sounds, over a screen on which windows open.
class SquadFixture : public CannedGameTest
{
protected:
    SquadFixture();

    /// A row of `Friends` as a reply carries it; a cat of 0 has no picture.
    static Platform::Record FriendRow(std::string_view id, double attack, std::uint32_t level = 5,
                                      std::uint32_t cat = 2);
    /// The friends on offer, in place of those before.
    static void Offer(const Platform::List& rows);

    /// Opens the window for that slot, as the squad bar does, and lets it fade in.
    Platform::Ref<BosswickCom::SelectSquadMembersWindow> Open(std::string_view slotId, std::uint32_t price);
    /// Clicks the button of the card that carries the friend's id.
    void Choose(std::string_view friendId);
    /// Whether the card of that friend has a button.
    static bool HasButton(std::string_view friendId);

    static std::size_t OpenWindows();
    static bool IsLoading();
};

} // namespace Tests
