/*
 * Sells weapons, potions, holdings and pets for cash or goldfish, and credits goldfish that were
 * paid for with real money. Purchases with a limit go through RaiseUpTo, and both kinds of payment
 * through Credit. Several handlers raise a count before they charge for it, and rely on a refusal
 * to undo both.
 */
#include "standin/Scripts/Actions.h"

namespace StandIn::Actions {
namespace {

// Reaching the limit exactly is allowed: with 8 held and a limit of 10, 2 more are taken and 3 are
// refused whole, not cut down to fit.
void RaiseUpTo(Amount most, Amount& held, Amount more)
{
    Require(held + more <= most, Status::NotNow, "The most is " + std::to_string(most) + ".");
    held += more;
}

const Row& OwnedPet(const Call& call)
{
    const Row& pet = call.Chosen(Catalogue().pets, "petId");
    Require(call.player.petLevels.contains(pet.GetId()), Status::Forbidden, "That pet is not yours.");
    return pet;
}

/// The payment must be on record as the social network's or the store's sale of that pack to this player. A repeat
/// is answered like the first.
void Credit(Call& call, std::string_view shop, const std::string& paymentId, bool isPaid,
            const std::function<bool(const std::string& pack)>& isSold)
{
    // The pack's id is passed on as text, the form in which the sales records are compared with
    // it.
    const Row& pack = call.Chosen(Catalogue().packs, "itemId");
    Require(isSold(std::to_string(pack.GetId())), Status::Forbidden, "That payment is not on record for that pack.");
    Require(isPaid, Status::TooDear, "That payment did not go through.");
    // RecordPayment gives false for a payment that is already recorded, so a repeat adds no
    // goldfish but still gets a normal reply.
    if (call.store.RecordPayment(shop, paymentId))
        call.player.Receive({.goldfish = pack["amount"]});
}

} // namespace

void BuyWeapons(Call& call)
{
    const Row& weapon = call.Chosen(Catalogue().weapons, "weaponId");
    call.player.RequireLevel(weapon["lvlUnlocked"]);
    RaiseUpTo(weapon["maxOwned"], call.player.weapons[weapon.GetId()], call.Quantity());
    call.player.PayCash(weapon["cost"] * call.Quantity());
    call.player.CountDeed("BuyWeapon", call.Quantity());
}

/// The game may not know yet that the stamina has come back. The reply tells it, at no charge.
void BuyPotion(Call& call)
{
    const Row& potion = call.Chosen(Catalogue().potions, "potionId");
    if (call.player.IsRested())
        return;
    call.player.PayGoldfish(potion["goldFishCost"]);
    call.player.RestoreStamina(potion["amount"]);
}

void UpgradeHolding(Call& call)
{
    const Row& holding = call.Chosen(Catalogue().holdings, "empireId");
    call.player.RequireLevel(holding["level_unlocked"]);
    // A holding without an entry starts from level zero, so the first level is bought in the same
    // way as later ones. Pets differ: UnlockPet must come first.
    RaiseUpTo(holding["max_Level"], call.player.holdingLevels[holding.GetId()], call.Quantity());
    call.player.PayGoldfish(holding["upgrade_cost"] * call.Quantity());
}

void UnlockPet(Call& call)
{
    const Row& pet = call.Chosen(Catalogue().pets, "petId");
    call.player.RequireLevel(pet["lvlUnlocked"]);
    // The emplace leaves an existing entry alone, so an owned pet keeps its level when this is
    // refused.
    Require(call.player.petLevels.emplace(pet.GetId(), 1).second, Status::NotNow, "That pet is yours already.");
    call.player.PayGoldfish(pet["unlockCost"]);
}

void UpgradePet(Call& call)
{
    const Row& pet = OwnedPet(call);
    // OwnedPet has made sure of the entry, so this raises a real level and cannot create a pet.
    RaiseUpTo(pet["maxLevel"], call.player.petLevels[pet.GetId()], call.Quantity());
    call.player.PayCash(pet["upgradeCost"] * call.Quantity());
}

void EquipPet(Call& call)
{
    call.player.pet = OwnedPet(call).GetId();
}

/// The account's id is the player's on the social network.
void CreditWebPayment(Call& call)
{
    const std::string& paymentId = call.query.Word("paymentId");
    const std::optional<WebSale> sale = call.store.GetWebSales().Find(paymentId);
    // A payment without a matching sale leaves the optional empty, and the test then fails before
    // it is read.
    Credit(call, "web", paymentId, call.query.Word("status") == "completed",
           [&](const std::string& pack) { return sale && sale->user == call.player.id && sale->pack == pack; });
}

void CreditStorePayment(Call& call)
{
    constexpr std::string_view PURCHASED = "0";
    const std::string& orderId = call.query.Word("orderId");
    const std::optional<StorePurchase> purchase = call.store.GetStorePurchases().Find(call.query.Word("purchaseToken"));
    Credit(call, "store", orderId, call.query.Word("purchaseState") == PURCHASED, [&](const std::string& pack) {
        // The purchase is found by its token but recorded by its order id, so the two must belong
        // together. Otherwise one purchase could be credited again under another order id.
        return purchase && purchase->user == call.player.id && purchase->itemId == pack && purchase->orderId == orderId;
    });
}

} // namespace StandIn::Actions
