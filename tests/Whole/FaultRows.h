#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

namespace Tests {

struct FaultsFixture;

/// A script that the game requests, and what it tells the error script when the reply goes wrong. An empty label
/// names no report: the row then checks only that the player can go on.
struct FaultRow
{
    std::string_view script;
    /// After a reply that does not come, a status that is not 2xx, or a body that is not JSON.
    std::string_view failed;
    /// After `{}`.
    std::string_view empty;
    /// After the good reply with values of the wrong types.
    std::string_view mistyped;
    /// From the town, with no window open, gets the game to request the script.
    void (*ask)(FaultsFixture&);
    /// What shows once the good reply is in; the town when it is empty.
    std::string_view done;
    /// The reply is text; it takes only the faults that apply to text.
    bool isText = false;
    /// Start-up asks, and asks again by itself after a countdown, while the loading screen stays.
    bool isAtStartUp = false;
    /// Where the player goes back to after a fault, to ask again; when it is empty, either screen after start-up.
    std::string_view home = "GamePlayingScreen";
};

void PrintTo(const FaultRow& row, std::ostream* out);
/// The script's letters and digits, as a test's name may hold them.
std::string NameOfScript(std::string_view script);
std::string FaultRowName(const testing::TestParamInfo<FaultRow>& row);

/// The rows, by where the player meets the script, each in the file of that name.
std::span<const FaultRow> StartUpAndFightRows();
std::span<const FaultRow> TownRows();
std::span<const FaultRow> ShopAndFriendsRows();
/// A fight against the cops that is lost, beside the rows' won one, for the table of the blocks of a reply.
std::span<const FaultRow> LostToTheCopsRows();

} // namespace Tests
