#pragma once

#include "game/Content/AttemptsContent.h"
#include "game/Objects/Raid.h"

namespace BosswickCom {

/// A card for each of the first three raids: its wave reached, its creature, the purrweed that it may yield, its
/// attempts with their top-up, and Go. A raid costs an attempt and no stamina.
class RaidsContent : public AttemptsContent
{
public:
    RaidsContent();

    /// Builds the cards again from the raids that the manager holds now.
    void ResetRaids();

private:
    void AddCards(ObjectGallery& gallery) override;
    Ref<Sprite> Card(const Raid& raid);
    std::optional<std::uint32_t> AttemptsCost(const std::string& id) const override;
    void BuyAttempts(const Payload& payload) override;

    void AddRaidAttempts_Complete();
    void GoRaid_Clicked(Event& click);
    void StartRaid();
    void RaidStartFailed();
};

} // namespace BosswickCom
