#pragma once

#include "tests/Support/CannedGameTest.h"

#include "MailView.h"
#include "game/Windows/MailWindow.h"

#include <string>

namespace Tests {

/// The mail window on canned replies: the player's account of `LoadAccount` (stamina 20 of 30), the texts that it
/// shows, the cats 1 to 8 and the sounds, over a screen on which windows open. It hears "REMOVE_EXCLAMATION" as "mark".
class MailFixture : public CannedGameTest
{
protected:
    MailFixture();

    /// A potion of 5 from that sender, or a gift of another type.
    static Platform::Record Gift(std::string_view sender, std::string_view name = "Kit", int cat = 4,
                                 std::string_view type = "Potion", Platform::Value amount = 5);
    /// The gifts as the inbox, as the game data would give them.
    static void SetInbox(const std::vector<Platform::Record>& gifts);
    /// A claim reply that gives this inbox and the statistics with that stamina.
    static std::string ClaimReply(const std::vector<Platform::Record>& gifts, int stamina = 25);

    /// Opens a new mail window, and lets it fade in.
    void OpenMail();
    /// Clicks the middle of the row's claim button.
    void Claim(std::string_view sender) { ClickOn(MailView::ClaimTarget(sender)); }

    static std::size_t OpenWindows();
};

} // namespace Tests
