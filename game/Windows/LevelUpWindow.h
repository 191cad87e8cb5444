#pragma once

#include "engine/Assets/ObjectGallery/ObjectGallery.h"
#include "game/Windows/Window.h"

namespace BosswickCom {

/// Announces one new level: what it adds to health, attack and defense, up to two of the tools, weapons and buyers
/// that it unlocks, and a button that posts the level to the player's feed. Closing calls back before it goes.
class LevelUpWindow : public Window
{
public:
    /// A level that the level table holds.
    explicit LevelUpWindow(std::uint32_t level, Callback<> callback = nullptr);

private:
    void AddCards();
    void AddCard(std::uint32_t id, std::string_view nameKey, const Ref<Sprite>& picture);
    void SetupStatsIncreaseBoard();
    /// The names of a line's fields on the board, and the key of its label.
    struct BoardLine
    {
        std::string_view label;
        std::string_view amount;
        std::string_view gain;
        std::string_view key;
    };
    void ShowGain(const BoardLine& line, double amount, std::uint32_t gain);

    void FacebookShare_Clicked();
    void FacebookShare_MobileClicked();
    void On_Close();

    std::uint32_t _level;
    Callback<> _callback;
    Ref<Clip> _panel;
    Ref<Clip> _board;
    Ref<ObjectGallery> _gallery;
};

} // namespace BosswickCom
