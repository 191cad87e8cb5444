#pragma once

#include "game/Interfaces/IRemovable.h"
#include "platform/Clips/Clip.h"

namespace BosswickCom {

/// The player's goldfish, cash and purrweed in one row across the top of a screen. On every change of the
/// statistics, each amount counts from what it shows to its new value.
class CurrencyUI : public Sprite, public IRemovable
{
public:
    CurrencyUI();

    /// After it, no change of the statistics reaches the bar.
    void RemoveAll() override;

    // What each count moves; the amount's field shows it.
    double oldGoldfish = 0;
    double oldCash = 0;
    double oldPurrweed = 0;

private:
    /// With the amount as its field shows it before the first count: in full.
    Ref<Clip> AddHolder(std::string_view className, const std::string& amount);
    void Stats_Changed();
    void Count(double CurrencyUI::*shown, TextField& field, double amount);

    Ref<Clip> _goldfish;
    Ref<Clip> _cash;
    Ref<Clip> _purrweed;
};

} // namespace BosswickCom
