#pragma once

#include "tests/Support/CannedGameTest.h"
#include "tests/Support/ScriptedPage.h"

#include "game/Content/ShopContent.h"

#include <optional>

namespace Tests {

/// The goldfish shop on canned replies: the player's account of `LoadAccount`, the shop's texts, the packs of
/// `SetPacks` and the purchase sound, over a screen on which windows open. On the web when it is given a page.
class ShopFixture : public CannedGameTest
{
protected:
    explicit ShopFixture(ScriptedPage* page = nullptr);

    /// A pack row as the game data carries it.
    static Platform::Record Pack(int id, double price, int sale = 0, bool mostPopular = false);
    /// Replaces the packs on offer with these rows, in their order.
    static void SetPacks(const std::vector<Platform::Record>& rows);
    /// The player as the network tells of them: a locale, and a rate when they have a currency.
    static void SetPlayer(const std::string& locale, std::optional<double> rate);

    /// A new panel on the screen.
    BosswickCom::ShopContent& OpenShop();
    /// The price on the buy button of the pack of that id.
    static std::string PriceOf(int packId);
    /// The cards that the panel shows, by the ids of their buttons.
    static std::vector<std::string> ShownPacks();
    /// Whether goldfish are falling.
    static bool IsRaining();
    static std::uint32_t Goldfish();

    Platform::Ref<BosswickCom::ShopContent> shop;
};

} // namespace Tests
