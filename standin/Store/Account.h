#pragma once

#include "standin/Calendar.h"

#include <map>
#include <set>
#include <vector>

namespace StandIn {

using Amount = std::int64_t;
/// Of a catalogue's row.
using Id = std::int64_t;

/// A number for each row of a catalogue; 0 for those that it lacks.
using Counts = std::map<Id, Amount>;

inline Amount CountOf(const Counts& counts, Id id)
{
    return counts.contains(id) ? counts.at(id) : 0;
}

/// All that is kept of a player. Each has a town of their own, in which everyone else is run by the computer.
struct Account
{
    struct Points
    {
        Amount health = 0;
        Amount stamina = 0;
        Amount attack = 0;
        Amount defense = 0;
    };

    struct Today
    {
        int number = 0;
        std::map<std::string, Amount> deeds; ///< By the type of the task that counts them.
        std::set<Id> claimedTasks;
        std::set<Id> giftedFriends;
    };

    struct Month
    {
        int number = 0;
        std::set<int> checkIns;
        std::set<Id> claimedRewards;
    };

    struct Lottery
    {
        Time drawAt = 0;
        Amount entries = 0;
        std::string lastWinner;
    };

    struct Robbery
    {
        std::string robber;
        Amount purrweed = 0;
        Amount cash = 0;
    };

    /// A visitor who has yet to make a character has an account too, which is never stored.
    bool Exists() const { return !name.empty(); }

    std::string id;
    std::string name;
    std::string token;
    Id cat = 0;
    Id pet = 1;
    bool isTutorialComplete = false;
    Time lastLogin = 0;

    Amount goldfish = 0;
    Amount purrweed = 0;
    Amount cash = 0;
    Amount level = 1;
    Amount experience = 0; ///< Since the last level.
    Amount rank = 0;
    Amount stamina = 0;
    Points spentPoints;

    Time restedAt = 0; ///< Stamina has come back up to here.
    Time harvestAt = 0;
    Time rankRewardAt = 0;
    Time jailedUntil = 0;
    Amount bail = 0;

    Counts tools;
    Counts toolCooldowns; ///< The time at which each ends.
    Counts weapons;
    Counts petLevels;
    Counts holdingLevels;
    Counts highestWaves;
    Counts raidAttempts;
    Counts gauntletAttempts;
    std::map<Id, Id> squad;  ///< The friend in each slot.
    std::map<Id, Time> mail; ///< When each friend's gift lapses.
    std::vector<Robbery> news;

    Today today;
    Month month;
    Lottery lottery;
};

} // namespace StandIn
