#pragma once

#include "tests/Support/CannedGameTest.h"

#include "FarmView.h"

#include "game/Screens/FarmScreen.h"

#include <string>

namespace Tests {

/// The farm screen on canned replies: the player's account of `LoadAccount` (level 12, 2500.5 cash, 50 goldfish),
/// the farm's texts, and a server clock that reads 12:00:00.500 on 7 May 2026 when the screen opens.
class FarmFixture : public CannedGameTest, protected FarmView
{
protected:
    FarmFixture();

    /// A farm tool row as the game data and every farm reply carry it, with the fields given in place of its own:
    /// tool 1 is the "Trowel", which makes 10 and costs 40, unlocked at level 1, with a cooldown cost of 5.
    static Platform::Record ToolRow(int id, const Platform::Record& changes = {});
    /// A `FarmTools` block of those rows.
    static std::string ToolsBlock(const std::vector<Platform::Record>& rows);
    static void SetTools(const std::vector<Platform::Record>& rows);

    /// The farm, shown at once.
    BosswickCom::FarmScreen& OpenFarm();
    /// Leaves the farm for a plain screen, as a change of screen does.
    void LeaveFarm();

    void ClickTool(std::string_view button, int tool) { ClickOn(FarmView::ToolButton(button, tool)); }
    void Buy(int tool) { ClickTool("BuyBtnCash", tool); }
};

} // namespace Tests
