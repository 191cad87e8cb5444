/*
 * Runs the top-up of fight attempts as a chain of steps: a click checks the price and the
 * goldfish, the quantity window returns the payload with an amount, the confirm window shows the
 * total, and its answer sends the purchase. The payload carries the fight's id through the chain,
 * under the key in _idField. _isBuying then blocks new top-ups until PurchaseEnded clears it.
 */
#include "game/Content/AttemptsContent.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/AccountManager.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/Windows/NoticeWindow.h"
#include "game/Windows/QuantityWindow.h"
#include "game/Windows/WindowManager.h"

#include <algorithm>
#include <limits>

namespace BosswickCom {
void AttemptsContent::AddAttempts_Clicked(Event& click)
{
    AudioManager::Instance().playSoundFX(AudioConstants::BUTTON_CLICK);
    if (_isBuying)
        return;
    const std::string id = click.CurrentTarget<SpriteAsButton>().ID();
    const std::optional<std::uint32_t> cost = AttemptsCost(id);
    if (!cost)
        return;
    const BosswickAccount& account = *AccountManager::Instance().Account();
    const std::uint32_t goldfish = account.Stats().Currency().GoldFish();
    if (goldfish < *cost) {
        WindowManager::Instance().CreateWindow(*New<NoticeWindow>(Text(Strings::NOT_ENOUGH_GOLDFISH_TEXT)));
        return;
    }
    Payload payload{{"id", account.ID()}, {"token", account.Token()}};
    payload.Set(_idField, id);
    WindowManager::Instance().CreateWindow(
        *New<QuantityWindow>(std::move(payload), QuantityWindow::MostAffordable(goldfish, *cost),
                             PayloadCallback{this, &AttemptsContent::Quantity_Complete}, 1));
}

void AttemptsContent::Quantity_Complete(const Payload& payload)
{
    // Looked up again, since the manager may have dropped the fight while the window was open.
    const std::optional<std::uint32_t> cost = AttemptsCost(payload[_idField].ToText());
    if (!cost)
        return;
    const std::uint32_t quantity = payload["quantity"].ToUnsigned();
    // Widened before multiplying: 70,000 attempts at 70,000 each come to 4.9 billion, beyond what
    // 32 bits hold.
    const TextAsset offer = Text(Strings::RAID_ATTEMPTS_CONFIRM_TEXT)
                                .Filled({quantity, static_cast<double>(std::uint64_t{*cost} * quantity)});
    WindowManager::Instance().CreateWindow(
        *New<ConfirmWindow>(offer, payload, PayloadCallback{this, &AttemptsContent::Confirm_Attempts}));
}

void AttemptsContent::Confirm_Attempts(const Payload& payload)
{
    // Set before the call, so that a purchase that ends within BuyAttempts still clears it.
    _isBuying = true;
    BuyAttempts(payload);
}

} // namespace BosswickCom
