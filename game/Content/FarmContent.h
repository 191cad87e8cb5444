#pragma once

#include "engine/Assets/ObjectGallery/ObjectGallery.h"
#include "engine/Managers/TimerManager/CountDownDateTimer.h"
#include "engine/Net/BaseWebRequest.h"
#include "game/Interfaces/IRemovable.h"
#include "game/LinkNames/LinkNames.h"
#include "game/Objects/FarmTool.h"
#include "game/UI/Pager.h"
#include "game/Windows/ConfirmWindow.h"
#include "game/Windows/LoadingWindow.h"
#include "platform/Display/Sprite.h"

namespace BosswickCom {

/// The farm tools, eight cards a page, with the purrweed that they make: one bought a click for cash, each then
/// cooling down for a while that goldfish can cut short.
class FarmContent : public Sprite, public IRemovable
{
public:
    FarmContent();

    void RemoveAll() override;

    /// Buys every tool that the player can, when there is one: the server chooses which.
    void BuyAllToolsAvaliable();

private:
    /// An overlay over a card and the countdown that it shows.
    struct ActiveCooldown
    {
        Ref<Clip> overlay;
        Ref<CountDownDateTimer> countdown;
    };

    void SetupGallery();
    Ref<Sprite> ToolCard(const FarmTool& tool);
    void AddCooldown(Sprite& card, const FarmTool& tool, Date now, Date end);
    void SetupPageIndexer();
    void RemovePageIndexer();
    void ShowProduction();
    /// Drops every countdown that the gallery started.
    void RemoveCooldowns();
    /// A new gallery from the tools as the last reply left them, on the page shown.
    void Rebuild();

    void Card_Over(GalleryItem& item);
    void Card_Out(GalleryItem& item);

    void BuyBtn_Clicked(Event& event);
    void FinishCooldown_Clicked(Event& event);
    void Confirm_FinishCooldown(const Payload& payload);
    void SendPurchase(const ServerAddress& script, const Payload& payload);
    /// Bound to no panel: the tools and the statistics are the player's even when the farm has gone.
    JsonCallback BuyFarmTool_Complete();
    FailureCallback BuyFarmToolFailed() const;

    void CooldownTime_Changed(Event& event);
    void Cooldown_Done(Event& event);
    JsonCallback FarmToolCooldowns_Complete();
    std::vector<ActiveCooldown>::iterator CooldownOf(const Event& event);

    Ref<TextField> _productionTF;
    std::uint32_t _totalProductionAmount = 0;
    std::vector<ActiveCooldown> _activeCooldownDic;
    Ref<ObjectGallery> _farmGallery;
    Ref<Pager> _pageIndexer;
    Ref<LoadingWindow> _loadingWindow; ///< While a purchase is out.
    bool _isRemoved = false;
};

} // namespace BosswickCom
