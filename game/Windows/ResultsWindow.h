#pragma once

#include "engine/DisplayObjects/SpriteAsButton.h"
#include "game/Screens/ScreenChange.h"
#include "game/Windows/Window.h"
#include "platform/Data/Value.h"

namespace BosswickCom {

/// What a fight or a crop sale brought: crop, cash and experience count up one after the other, a level-up window
/// opens for each level passed, and then the reply's statistics are applied. Only its Continue closes it.
class ResultsWindow : public Window
{
public:
    /// `accStats` is the reply's statistics block as received, or none when there is nothing to apply. `purrweed` is
    /// negative for crop sold. Continue changes to `screenSwitch` when one is given.
    ResultsWindow(Value accStats, double exp, double purrweed, double cash,
                  ScreenChange::Switch screenSwitch = nullptr);

    /// Stops the count where it is.
    void Remove() override;

private:
    void AddBonusTag(const DisplayObject& beside, std::string_view holding);
    void ShowExperience();
    void ShowTopLevel();

    void StartPurrweedTween(double purrweed);
    void StartCashTween();
    void StartExpTween();
    void Level_Reached();
    void Count_Complete();
    void ApplyStats(bool isLevelUpToFollow);
    void Continue_Clicked();

    Ref<Clip> _panel;
    Ref<SpriteAsButton> _continue;

    // The figures that the tweens move.
    double _purrweedAmt = 0;
    double _cashAmt = 0;
    double _currentExp;

    std::uint32_t _level; ///< The account's, before the results.
    std::uint32_t _targetLevel = 0;
    double _expTotalGain;
    double _cashTotalGain;
    double _nextlevelExp;
    double _expNeeded = 0; ///< By the segment under way, to reach the next level; 0 when it stops short.
    bool _levelUp = false;
    Value _accountStats;
    ScreenChange::Switch _screenSwitch;
};

} // namespace BosswickCom
