#pragma once

#include "engine/Assets/ObjectGallery/ObjectGallery.h"
#include "engine/Mobile/InAppPurchases/PlayStoreIAB.h"
#include "engine/Net/BaseWebRequest.h"
#include "game/Interfaces/IRemovable.h"
#include "game/Objects/ShopItem.h"
#include "game/UI/GoldfishRain.h"
#include "game/Windows/LoadingWindow.h"
#include "platform/Display/Sprite.h"
#include "platform/Services/CurrencyFormatter.h"

namespace BosswickCom {

/// The goldfish packs, nine cards at most, each bought through the pay dialog on the web or the app store on a
/// mobile device, with a rain of goldfish once the server has the payment.
///
/// A store purchase stays owned until the server has answered for it, and only then is it consumed: one that the
/// server never heard of, because its request failed or the game stopped, is sent again when the shop next opens.
class ShopContent : public Sprite, public IRemovable
{
public:
    ShopContent();

    void RemoveAll() override;

private:
    void StartMobileIAB();
    void SetupGallery();
    Ref<Sprite> PackCard(const ShopItem& pack);
    std::string PriceLabel(const ShopItem& pack) const;

    void FacebookBuyBtn_Clicked(Event& event);
    /// Bound to no panel: a payment that the network has taken must reach the server.
    Callback<const Value&> FacebookPayment_Complete(std::string packId);
    void PlayStoreBuyBtn_Clicked(Event& event);
    void PlayStorePayment_Complete(const Purchase& purchase);
    void MobilePayment_Failed(const std::string& error);
    /// Sends each purchase that the store still holds, as though it had just been bought.
    void Inventory_Loaded();
    void Inventory_Failed(const std::string& error);
    void SendPlayStoreTransaction(const Purchase& purchase, const Weak<LoadingWindow>& loading);

    /// Bound to no panel: the goldfish are the player's even when the shop has gone, and a store purchase is
    /// consumed once the server has it.
    static JsonCallback PaymentTransaction_Complete(const Weak<ShopContent>& shop, const Weak<LoadingWindow>& loading,
                                                    Ref<PlayStoreIAB> store = nullptr, std::string consumed = "");
    static FailureCallback PaymentTransaction_Failed(const Weak<LoadingWindow>& loading);
    void StartRain();
    void GoldfishRain_Complete();

    CurrencyFormatter _formatter;
    double _exchangeRate;
    Ref<ObjectGallery> _gallery;
    Ref<GoldfishRain> _rain;
    Ref<PlayStoreIAB> _store; ///< Only on a mobile device with a store.
};

} // namespace BosswickCom
