/*
 * Fills the game's shared managers with a small account, buyers and cops, and gives the map tests
 * their common steps. Rolls come from a pool of random numbers that repeats, and NextRoll winds it
 * to the wanted place. Call it just before the clicks that lead to a roll, because any other draw
 * in between moves the pool on.
 */
#include "WorldMapFixture.h"

#include "engine/Helpers/NumberHelper.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "game/Managers/CopsManager.h"
#include "game/Managers/SellPurrweedManager.h"
#include "game/Screens/WorldMapScreen.h"
#include "game/UI/TutorialManager.h"
#include "platform/Data/Json.h"
#include "standin/Files.h"

#include <tuple>

namespace Tests {

using namespace BosswickCom;

namespace {

// The number of draws after which the pool repeats. NextRoll lands on the wrong number if this
// differs from the real length.
constexpr std::size_t POOL_SIZE = 10'000;

// Only the arguments differ between buyers; all share one name, one risk text and the same gains.
Record Buyer(int id, int level, int risk, double percent)
{
    return {{"id", id},
            {"name_id", "RaccoonJoeText"},
            {"risk_id", risk},
            {"risk_type", "TinyRiskText"},
            {"risk_percent", percent},
            {"minExp", 1},
            {"maxExp", 2},
            {"minCash", 3},
            {"maxCash", 5},
            {"lvlUnlocked", level}};
}

} // namespace

WorldMapFixture::WorldMapFixture()
{
    LoadAccount({{"level", 1}, {"experiencePoints", 50}, {"purrweed", 40}});
    for (const Record& row :
         {Buyer(1, 1, 1, 0), Buyer(2, 2, 2, 100), Buyer(3, 1, 2, 40), Buyer(4, 1, 9, 100), Buyer(5, 1, 2, 100)})
        SellPurrweedManager::Instance().AddSellPurrweedItem(row);
    // Two cops share risk 2, so a test can tell which of them is chosen.
    for (const auto& [id, risk, name] :
         {std::tuple{1, 1, "RookieMittensText"}, {2, 2, "RookieMittensText"}, {3, 2, "ChiefIronpawText"}})
        CopsManager::Instance().AddCop(Record{{"id", id}, {"name_id", name}, {"risk_id", risk}});
}

void WorldMapFixture::LoadAllBuyers()
{
    Catalogue<SellPurrweedItem>& buyers = SellPurrweedManager::Instance().SellPurrweedItems();
    // The catalogue is shared, so the five buyers of the constructor must go first.
    buyers.clear();
    for (const Value& row : Json::Parse(StandIn::ReadFile("Catalogues/SellPurrweedItems.json").value()).AsList())
        SellPurrweedManager::Instance().AddSellPurrweedItem(row);
}

void WorldMapFixture::ShowMap()
{
    TutorialManager::Instance().SellComplete = true;
    ScreenManager::Instance().changeScene(*New<WorldMapScreen>());
}

void NextRoll(int number)
{
    // Counts the misses; after a whole round of them the number is not in the pool, and the test
    // fails instead of looping forever.
    std::size_t drawn = 0;
    while (NumberHelper::randRangeInteger(1, 100) != number)
        ASSERT_LT(++drawn, POOL_SIZE) << "The pool never rolls " << number;
    // Starts at 1 because the draw that hit was the first of the round. With 9,999 more, the pool
    // stands before that same number again.
    for (std::size_t i = 1; i < POOL_SIZE; ++i)
        NumberHelper::getRandNumber();
}

// Needs an unlocked buyer and some crop, or no quantity window opens to be confirmed.
void WorldMapFixture::Sell(std::string_view pin)
{
    ClickOn(pin);
    ClickOn("confirmBtn");
}

} // namespace Tests
