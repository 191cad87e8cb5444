#pragma once

#include "engine/Net/BaseWebRequest.h"
#include "game/LinkNames/ServerAddress.h"
#include "game/Windows/ConfirmWindow.h"
#include "game/Windows/LoadingWindow.h"
#include "game/Windows/StatDistribution.h"

namespace BosswickCom {

/// Where the player spends stat points: plus and minus buttons move points into and out of health, stamina, attack
/// and defense, which only the server makes real when they are saved. Held, a button repeats once a frame after a
/// second. For goldfish the server gives every point back.
class StatsWindow : public Window
{
public:
    static constexpr std::uint32_t RESET_COST = 500;
    /// The wait before a held button repeats.
    static constexpr Millis HOLD_DELAY = 1000;

    StatsWindow();

    void Remove() override;

private:
    using Stat = StatDistribution::Stat;

    Sprite& Button(std::string_view name) const { return _panel->Child(name); }
    void ShowAccount();
    void ShowAmount(Stat stat);
    void ShowFreePoints();
    void ShowButton(Sprite& button, bool isShown);
    void ShowPlusButtons(bool isShown);
    void ShowMinusButtons(bool isShown);

    void Button_Pressed(Event& event);
    void Button_Released();
    void Button_Left();
    void Frame_Entered();
    void EndHold();
    bool CanStep(const Sprite& button) const;
    void Step(const Sprite& button);
    void IncreaseStats(Stat stat);
    void DecreaseStats(Stat stat);

    void SaveSettings_Clicked();
    void ResetStats_Clicked();
    void Confirm_Reset(const Payload& payload);
    void Send(const ServerAddress& script, const Record& parameters);
    JsonCallback Stats_Complete();
    FailureCallback Stats_Failed();

    void Added_ToStage(Event& event);
    void On_Help();
    void On_Close();

    Ref<Clip> _panel;
    StatDistribution _distribution;
    Millis _pressTime = 0; ///< Of the last press on a plus or minus button.
    Weak<Sprite> _held;    ///< The plus or minus button under a press, if any.
    Weak<LoadingWindow> _loading;
};

} // namespace BosswickCom
