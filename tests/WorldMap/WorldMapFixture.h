#pragma once

#include "../Progress/ProgressFixture.h"

#include <string>

namespace Tests {

/// The world map on canned replies, over the level table of `ProgressFixture`: five buyers, of which only the
/// second is locked to a player of level 1, and three cops.
///
/// | buyer | unlocks at | risk | percent |
/// |---|---|---|---|
/// | 1 | 1 | 1 | 0 |
/// | 2 | 2 | 2 | 100 |
/// | 3 | 1 | 2 | 40 |
/// | 4 | 1 | 9, which no cop carries | 100 |
/// | 5 | 1 | 2 | 100 |
///
/// Cop 1 carries risk 1, cops 2 and 3 risk 2; cop 3 alone is "Chief Ironpaw".
class WorldMapFixture : public ProgressFixture
{
protected:
    WorldMapFixture();

    /// The buyers of the stand-in's catalogue in place of the five.
    static void LoadAllBuyers();
    /// A new map, shown at once, with the tutorial's note already seen.
    void ShowMap();
    /// Clicks the pin and confirms the quantity that is offered.
    void Sell(std::string_view pin);
};

/// The next roll of 1 to 100 comes out at that number: the pool comes round to it.
void NextRoll(int number);

} // namespace Tests
