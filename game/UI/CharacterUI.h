#pragma once

#include "game/Interfaces/IRemovable.h"
#include "game/Windows/ConfirmWindow.h"
#include "platform/Clips/Clip.h"

namespace BosswickCom {

/// The character board: level and name, rank title, the health, stamina and experience bars, the cat's portrait, the
/// rename button and the stats button, with a mark while stat points wait to be spent. It follows every change of
/// the statistics.
class CharacterUI : public Sprite, public IRemovable
{
public:
    static constexpr std::uint32_t RENAME_COST = 750;

    CharacterUI();

    void RemoveAll() override;

private:
    TextField& NameLine() const { return _board->Field("nameTf"); }
    TextField& RankLine() const { return _board->Field("rankTf"); }
    void FitLine(TextField& line) const;
    void ShowNumbers();
    void ShowExperience(bool isRefresh);
    void ShowMark();
    void AddPortrait();
    void WireButtons();

    void Stats_Changed();
    void StatsBtn_Clicked();
    void ReNameBtn_Clicked();
    void ConfirmRename_Complete(const Payload& payload);
    void Name_Complete(const Payload& payload);
    void Rename_Complete();

    Ref<Clip> _board;
    Ref<Sprite> _statsBtn; ///< Inside its button, where the board put it.
    Ref<Clip> _mark;       ///< Null while no stat points wait.
};

} // namespace BosswickCom
