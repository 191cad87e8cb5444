#pragma once

#include "standin/Store/Account.h"

/// The numbers that are in no catalogue.
namespace StandIn::Tuning {

// The game has these built in, and shows them.
constexpr Amount FIGHT_STAMINA = 10;
constexpr Amount HEALTH_PER_POINT = 10;
constexpr Amount FINISH_HARVEST_GOLDFISH = 500;
constexpr Amount RESET_STATS_GOLDFISH = 500;
constexpr Amount RENAME_GOLDFISH = 750;
constexpr Amount MOST_INVITES = 50;
constexpr Amount FORMATION_SIZE = 6;
constexpr Amount OPPONENTS_A_PAGE = 6;

/// The most of anything that a player can hold: nine digits fit the game's panels.
constexpr Amount MOST = 999'999'999;

constexpr Amount FIRST_GOLDFISH = 300;
constexpr Amount FIRST_PURRWEED = 20;
constexpr Amount FIRST_CASH = 250;
constexpr Amount FIRST_STAMINA = 60;
constexpr Amount POINTS_PER_LEVEL = 3;

constexpr Time STAMINA_PERIOD = 10;
constexpr Time HARVEST_PERIOD = 3 * MINUTE;
constexpr Amount MOST_HARVESTS_KEPT = 10;
constexpr Time RANK_REWARD_PERIOD = 30 * MINUTE;
/// By which each tool of a kind is dearer than the one before.
constexpr double TOOL_PRICE_GROWTH = 1.3;
/// Of a pet's first strength, for each level after the first.
constexpr double PET_GROWTH = 0.2;

/// In places on the ladder.
constexpr Amount EASY_OPPONENT_STRIDE = 3;
/// Of the weapons unlocked below their level, the share that computer-run fighters own.
constexpr double USUAL_ARSENAL = 0.5;
/// Friends and henchmen are frail, so that a crowded fight does not drag on.
constexpr double SIDEKICK_HEALTH = 0.5;
/// Of a rival's loot: the experience that a beating teaches, and the cash and purrweed that it costs.
constexpr double DEFEAT_SHARE = 0.25;
constexpr std::size_t NEWS_KEPT = 6;

constexpr Amount GIFTS_A_DAY = 5;
constexpr Time GIFT_LIFE = 7 * DAY;

constexpr Time LOTTERY_PERIOD = HOUR;
constexpr Amount LOTTERY_FEE = 50;
constexpr Amount LOTTERY_TOWN_ENTRIES = 40;
constexpr Amount LOTTERY_JACKPOT = 1000;
/// So many of the player's entries add one purrweed to it.
constexpr Amount LOTTERY_ENTRIES_PER_PURRWEED = 4;

} // namespace StandIn::Tuning
