#pragma once

#include "engine/Managers/LocaleManager/TextAsset.h"
#include "game/Objects/BattleMember.h"
#include "platform/Clips/Clip.h"

namespace BosswickCom {

struct BannerLook;

/// The strip across the top of both battle screens: the player's own fighter and the main defender, each with name,
/// picture, rank title and health, and the letter-by-letter banners that open and close every fight. Each banner but
/// the rank-up calls back once when it has gone, and the screens take their pace from those callbacks.
class BattleUI : public Sprite
{
public:
    BattleUI(Ref<BattleMember> attacker, Ref<BattleMember> defender);

    void updateAttackerHeader();
    void updateDefenderHeader();
    /// The new defender's name, picture and rank line; its health is the caller's next step.
    void UpdateDefnderHeaderInfo();
    /// Draws nothing.
    void Defender(Ref<BattleMember> defender);

    void ShowCatFightTF(Callback<> callback);
    void ShowWaveTF(const std::string& waveNumber, Callback<> callback);
    void ShowVictoryTF(Callback<> callback);
    /// With the rank-up banner under it when the beaten defender's rank earns one.
    void ShowVictoryTFWithRankTF(Callback<> callback);
    void ShowDefeatTF(Callback<> callback);

    void RemoveAll();

private:
    void SetupAttackerHeader();
    void SetupDefenderHeader();
    Sprite& AttackerPanel() const;
    Sprite& DefenderPanel() const;

    /// Plays the banner under the header, or at `top` when one is given; the bottom edge of its text.
    double ShowBanner(const BannerLook& banner, const TextAsset& text, Callback<> callback,
                      std::optional<double> top = std::nullopt);
    void ShowRankUp(std::uint32_t beatenRank, double top);

    Ref<BattleMember> _attacker;
    Ref<BattleMember> _defender;
    Ref<Clip> _battleHeder;
};

} // namespace BosswickCom
