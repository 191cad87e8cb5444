/*
 * Gives each sound id one name that the compiler checks: a misspelt constant does not build, while
 * a misspelt text would merely be another id. Click handlers pass these constants to AudioManager
 * to play an effect or stop a song. The values are views of literals, which live as long as the
 * program, so they can be kept without a copy, and as static constexpr members they can be
 * included from many files without clashing definitions.
 */
#pragma once

#include "game/Namespace.h"

#include <string_view>

namespace BosswickCom {

/// The ids under which start-up registers the game's sounds, and under which everything plays them. Ids are compared
/// exactly, and a constant's value is not always its name.
struct AudioConstants
{
    // Songs.

    static constexpr std::string_view MOBSTER = "MOBSTER";
    static constexpr std::string_view FIGHT_BREAKS_OUT = "FIGHT_BREAKS_OUT";

    // Effects.

    static constexpr std::string_view LEVEL_UP = "LevelUpFX";
    // The click ids are in mixed case and can differ from the constant in wording too: MENU_CLICK
    // stands for "MenuSelectionClick", so the constant's name used as text would not match.
    static constexpr std::string_view MENU_CLICK = "MenuSelectionClick";
    static constexpr std::string_view PAGE_BTN_CLICK = "PagingBtnClick";
    static constexpr std::string_view BUTTON_CLICK = "ButtonClick";
    static constexpr std::string_view CLOSE_BUTTON_CLICK = "CloseButtonClick";
    static constexpr std::string_view CONFIRM_BUTTON_CLICK = "ConfirmButtonClick";
    static constexpr std::string_view HELP_BUTTON_CLICK = "HelpButtonClick";
    // From here to the end each value repeats its constant's name, with BOMB_WHISTLE as the one
    // exception.
    static constexpr std::string_view CAT_DEATH = "CAT_DEATH";
    static constexpr std::string_view HEAL_FX = "HEAL_FX";
    static constexpr std::string_view UPPER_CUT = "UPPER_CUT";
    static constexpr std::string_view HIGH_KICK = "HIGH_KICK";
    static constexpr std::string_view ROUND_KICK = "ROUND_KICK";
    static constexpr std::string_view SPIN_KICK = "SPIN_KICK";
    static constexpr std::string_view COMBO_PUNCH = "COMBO_PUNCH";
    static constexpr std::string_view GUN_SHOOTS = "GUN_SHOOTS";
    static constexpr std::string_view BULLET_HIT = "BULLET_HIT";
    static constexpr std::string_view FIRE_BALL = "FIRE_BALL";
    static constexpr std::string_view FIRE_BALL_BURST = "FIRE_BALL_BURST";
    static constexpr std::string_view GRENADE_EXPLOSION = "GRENADE_EXPLOSION";
    static constexpr std::string_view POWER_UP = "POWER_UP";
    static constexpr std::string_view SHIELD_UP = "SHIELD_UP";
    static constexpr std::string_view COLLECT_FX = "COLLECT_FX";
    static constexpr std::string_view BUY_GOLDFISH_FX = "BUY_GOLDFISH_FX";
    static constexpr std::string_view RAT_BITE = "RAT_BITE";
    static constexpr std::string_view GOBLIN_PUNCH = "GOBLIN_PUNCH";
    static constexpr std::string_view KNIGHT_SWING = "KNIGHT_SWING";
    static constexpr std::string_view RAT_DEATH = "RAT_DEATH";
    static constexpr std::string_view GOBLIN_DEATH = "GOBLIN_DEATH";
    static constexpr std::string_view KNIGHT_DEATH = "KNIGHT_DEATH";
    static constexpr std::string_view BOMBER_FLY_BY = "BOMBER_FLY_BY";
    static constexpr std::string_view BOMB_WHISTLE = "BOMBER_WHISTLE";
    static constexpr std::string_view BOMB_EXPLOSION = "BOMB_EXPLOSION";
};

} // namespace BosswickCom
