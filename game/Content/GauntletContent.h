#pragma once

#include "game/Content/AttemptsContent.h"
#include "game/Objects/Gauntlet.h"

namespace BosswickCom {

/// A card for each of the first three gauntlets: its bosses, the purrweed that it may yield at the player's level,
/// its attempts with their top-up, the stamina that it takes, and Go.
class GauntletContent : public AttemptsContent
{
public:
    GauntletContent();

    /// Builds the cards again from the gauntlets that the manager holds now.
    void ResetGauntlets();

    /// What beating the gauntlet's bosses may yield at that level: the level, times the bosses, times half as many.
    static double PurrweedEstimate(std::uint32_t level, std::uint32_t bosses);

private:
    void AddCards(ObjectGallery& gallery) override;
    Ref<Sprite> Card(const Gauntlet& gauntlet);
    std::optional<std::uint32_t> AttemptsCost(const std::string& id) const override;
    void BuyAttempts(const Payload& payload) override;

    void AddGauntletAttempts_Complete();
    void GoGauntlet_Clicked(Event& click);
    void GauntletInfo_Complete();
    void GauntletInfoFailed();
};

} // namespace BosswickCom
