#pragma once

#include "engine/DisplayObjects/SpriteAsButton.h"
#include "engine/Net/BaseWebRequest.h"
#include "game/Content/ShopContent.h"
#include "game/Screens/GameScreen.h"
#include "game/UI/CurrencyUI.h"
#include "game/UI/JailUI.h"
#include "game/Windows/ConfirmWindow.h"
#include "game/Windows/LoadingWindow.h"

namespace BosswickCom {

/// Where a player who lost to a cop sits out the term of the account's jail record, or buys out for goldfish, with
/// the goldfish shop below. Only the server's word that the player is free leads back to the town.
class JailScreen : public GameScreen
{
public:
    /// The account must have a jail record with a leave time.
    JailScreen();

    void unload() override;

private:
    void AddHelpButton();
    void AddBuyOutButton();
    void AddShop();

    void JailTime_Complete();
    void AskAgainLater(bool hasFailed);
    void BuyOut_Clicked();
    void Confirm_BuyOut(const Payload& payload);
    void HelpBtn_Clicked();

    /// Both ways out are asked for alike, under a loading window of their own. `stillJailed` hears whether a request
    /// failed, or a reply kept the player jailed.
    void RequestRelease(std::string_view script, const Payload& payload, const Callback<bool>& stillJailed = nullptr,
                        bool reportsFailure = true);
    /// Bound to no screen: the statistics and the freedom are the player's even when the screen has gone.
    JsonCallback LeaveJail_Complete(const Ref<LoadingWindow>& loading, const Callback<bool>& stillJailed);
    static FailureCallback LeaveJail_Failed(const Ref<LoadingWindow>& loading, const Callback<bool>& stillJailed,
                                            bool isReported);

    Ref<CurrencyUI> _currency;
    Ref<Clip> _help;
    Ref<JailUI> _countdown;
    Ref<Clip> _buyOutButton;
    Ref<SpriteAsButton> _buyOut;
    Ref<ShopContent> _shop;
    std::uint32_t _leaveCost = 0;   ///< As the record had it when the screen was built.
    bool _isReleaseFailing = false; ///< Since the last reply to the release at the end of the term.
};

} // namespace BosswickCom
