/*
 * Shows each pet as a card in one of three states: locked by level, owned, or for sale for
 * goldfish. The buttons of a card hold the pet's id, and a purchase looks the pet up again, checks
 * the balance and asks in a window before it sends anything, while equipping is sent at once.
 * After a success the gallery is built again from the manager's pets, which is how a card changes
 * state; after a failure only the loading window is closed.
 */
#include "game/Content/PetsContent.h"

#include "game/Content/CardParts.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/PetsManager.h"
#include "game/Strings/Strings.h"
#include "game/UI/CardLock.h"
#include "game/UI/Look.h"
#include "game/Windows/QuantityWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Numbers.h"

namespace BosswickCom {
namespace {

constexpr Point CARD_SIZE{300, 175};
constexpr double NAME_HEIGHT = 50;
constexpr double NAME_MARGIN = 8;
constexpr Point PICTURE_SIZE{50, 60};
constexpr double STATS_TOP = 4;
constexpr double STATS_GAP = 8;
constexpr double STATS_LINE = 21;
constexpr double STATS_SIZE = 18;
constexpr double LEVEL_LOCK_ALPHA = 0.6;
constexpr double LOCKED_STATS_ALPHA = 0.35;
constexpr Point OWNER_LOCK_SIZE{150, CARD_SIZE.y};
constexpr double OWNER_LOCK_ALPHA = 0.9;
constexpr Point EQUIP_SIZE{110, 40};
constexpr double MARGIN = 8;

PetsManager& Pets()
{
    return PetsManager::Instance();
}

const BosswickAccount& Account()
{
    return *AccountManager::Instance().Account();
}

/// A pet that the player starts with is theirs whatever the server's flag says.
bool IsOwned(const Pet& pet)
{
    return pet.IsUnlocked() || pet.LevelUnlocked() == 1;
}

/// The cap of a purchase at a price in cash, which may have a fraction: the quotient itself is what one whole unit
/// buys.
std::uint32_t MostAffordable(double cash, double price, std::uint32_t left)
{
    // With 100 cash at 12.5 each, the quotient 8 is passed on as if it were the purse and one unit
    // cost 1, so the answer is 8, or the levels left if those are fewer. A price of zero or below
    // is never divided by.
    return price > 0 ? QuantityWindow::MostAffordable(cash / price, 1, left)
                     : QuantityWindow::MostAffordable(cash, 0, left);
}

// Reads the part's height, so the part must have its final size before this call: one 40 high
// lands at 175 - 40 - 8 = 127.
void PlaceAtBottom(DisplayObject& part, double x)
{
    part.SetPosition(x, CARD_SIZE.y - part.Height() - MARGIN);
}

} // namespace

PetsContent::PetsContent() : PurchaseContent({2, 2, 0, 5})
{
    SetupGallery();
    SetupPageIndexer();
}

void PetsContent::AddCards(ObjectGallery& gallery)
{
    for (const Ref<Pet>& pet : InIdOrder(Pets().Pets()))
        gallery.AddItem(pet->ID(), *Card(*pet));
}

Ref<Sprite> PetsContent::Card(const Pet& pet)
{
    auto card = New<Sprite>();
    card->AddChild(Clip::Create("WindowItemHolder"))->SetSize(CARD_SIZE.x, CARD_SIZE.y);
    const Ref<Clip> strip = card->AddChild(Clip::Create("WindowNameHolder"));
    strip->SetSize(CARD_SIZE.x, NAME_HEIGHT);
    TextField& name = strip->Field("tf");
    const TextAsset title = Text(pet.NameID());
    SetLabel(name, title.Plus(" " + Text(Strings::LVLTEXT).Text() + " " + std::to_string(pet.Level())));
    name.SetTakesPointer(false);
    CardParts::FitCentred(name, name.Width() - NAME_MARGIN);
    Sprite& stats = AddStatistics(*card, pet, NAME_HEIGHT + STATS_TOP);

    // The level is tested before ownership, so even a pet that is already unlocked shows the lock
    // while the player is below its level.
    if (Account().Stats().Level() < pet.LevelUnlocked()) {
        // The lock lets the statistics show through, faintly enough that its own label reads.
        stats.SetAlpha(LOCKED_STATS_ALPHA);
        LockCard(*card, Text(Strings::LEVEL_UNLOCKED_TEXT).Plus(" " + std::to_string(pet.LevelUnlocked())))
            ->SetAlpha(LEVEL_LOCK_ALPHA);
        // The lock is only for show, so the card as a whole stops taking the pointer.
        card->IgnorePointer();
    } else if (IsOwned(pet)) {
        AddOwnedButtons(*card, pet);
    } else {
        AddUnlock(*card, pet);
        // The name stays readable over the lock, which is as high as the card.
        card->AddChild(*strip);
    }
    return card;
}

// Returns the block so that Card can dim it under a level lock.
Sprite& PetsContent::AddStatistics(Sprite& card, const Pet& pet, double top)
{
    const auto stats = New<Sprite>();
    const Ref<Clip> box = stats->AddChild(Clip::Create("ItemBackground"));
    box->SetSize(PICTURE_SIZE.x, PICTURE_SIZE.y);
    // A pet without a clip keeps its empty box, and the lines beside it stay where they are.
    if (const Ref<AnimatedMC> clip = PetsManager::GetPetMC(pet.ID())) {
        stats->AddChild(*clip);
        // Only ever scales down: a clip 100 wide is halved to fit the 50 of the box, while one 40
        // wide keeps its size.
        clip->SetScale(std::min(1.0, PICTURE_SIZE.x / clip->Width()));
        CenterIn(*clip, box->Bounds());
    }
    double y = 0;
    for (const TextAsset& line : {Text(Strings::PET_HEAL_TEXT).Plus(" " + NumberToText(pet.Heal())),
                                  Text(Strings::ATK_TEXT).Sized(STATS_SIZE).Plus(" " + NumberToText(pet.Attack())),
                                  Text(Strings::DEF_TEXT).Sized(STATS_SIZE).Plus(" " + NumberToText(pet.Defense()))}) {
        const Ref<TextField> label = stats->AddChild(CardParts::Label(line));
        label->SetPosition(PICTURE_SIZE.x + STATS_GAP, y);
        y += STATS_LINE;
    }
    // Centres the box against the text beside it. Three lines of 21 bring y to 63, so the box
    // starts at half of 63 plus the padding minus 60.
    box->SetY((y + TextField::PADDING - PICTURE_SIZE.y) / 2);
    stats->IgnorePointer();
    card.AddChild(*stats);
    // Placed once all its parts are in, since the centring depends on the finished width.
    CardParts::PlaceCentred(*stats, CARD_SIZE.x, top);
    return *stats;
}

void PetsContent::AddOwnedButtons(Sprite& card, const Pet& pet)
{
    // At the highest level the card has no upgrade button, but the pet can still be equipped.
    if (pet.Level() < pet.MaxLevel()) {
        const Ref<Clip> upgrade = CashButton(pet.UpgradeCost());
        PlaceAtBottom(*upgrade, CARD_SIZE.x - upgrade->Width() - MARGIN);
        CardParts::Wire(card, *upgrade, {this, &PetsContent::UpgradePet_Clicked}, pet.ID());
    }
    // The account holds the pet's id as a number and the pet holds text, so they are compared as
    // text. The badge takes the lower left corner, where the equip button would stand, hence the
    // early return.
    if (std::to_string(Account().PetID()) == pet.ID()) {
        const Ref<Clip> badge = card.AddChild(Clip::Create("SaleTag"));
        SetLabel(badge->Field("saleTF"), Text(Strings::EQUIP_TEXT));
        FitInBox(badge->Field("saleTF"));
        PlaceAtBottom(*badge, MARGIN);
        badge->IgnorePointer();
        return;
    }
    const Ref<Clip> equip = CardParts::TextButton(Text(Strings::EQUIP_TEXT), EQUIP_SIZE.x, EQUIP_SIZE.y);
    PlaceAtBottom(*equip, MARGIN);
    CardParts::Wire(card, *equip, {this, &PetsContent::EquipPet_Clicked}, pet.ID());
}

void PetsContent::AddUnlock(Sprite& card, const Pet& pet)
{
    const Ref<Clip> lock = card.AddChild(Clip::Create("Lock"));
    lock->SetSize(OWNER_LOCK_SIZE.x, OWNER_LOCK_SIZE.y);
    CenterIn(*lock, {0, 0, CARD_SIZE.x, CARD_SIZE.y});
    lock->SetAlpha(OWNER_LOCK_ALPHA);
    const Ref<Clip> unlock = GoldfishButton(pet.UnlockCost());
    // Uses the button's own width, so it stays centred whatever size GoldfishButton gives it.
    PlaceAtBottom(*unlock, (CARD_SIZE.x - unlock->Width()) / 2);
    CardParts::Wire(card, *unlock, {this, &PetsContent::BuyPet_Clicked}, pet.ID());
}

void PetsContent::EquipPet_Clicked(Event& click)
{
    // This form of BeginLoading leaves the button's listeners in place, so AccountPet_Failed need
    // not build the cards again.
    BeginLoading();
    AccountManager::Instance().SetAccountPet(click.CurrentTarget<SpriteAsButton>().ID(),
                                             {this, &PetsContent::AccountPet_Set},
                                             {this, &PetsContent::AccountPet_Failed});
}

void PetsContent::AccountPet_Set()
{
    // Moves the badge to the new pet while the loading window still covers the change.
    SetupGallery();
    CloseLoading();
}

void PetsContent::AccountPet_Failed()
{
    CloseLoading();
}

void PetsContent::BuyPet_Clicked(Event& click)
{
    const Ref<Pet> pet = Pets().GetPet(click.CurrentTarget<SpriteAsButton>().ID());
    if (!pet)
        return;
    // Goldfish equal to the cost are enough. The test comes before the offer, so the confirm
    // window opens only for a pet that the player can pay for.
    if (Account().Stats().Currency().GoldFish() < pet->UnlockCost()) {
        ShowShortOf(Strings::NOT_ENOUGH_GOLDFISH_TEXT);
        return;
    }
    const TextAsset offer =
        Text(Strings::PET_UNLOCK_CONFIRM_TEXT).Filled({Text(pet->NameID()).Text(), pet->UnlockCost()});
    // The payload is made up now and waits in the window; the request goes out from
    // PetUnlocked_Confirmed.
    WindowManager::Instance().CreateWindow(
        *New<ConfirmWindow>(offer, Payload{{"id", Account().ID()}, {"petId", pet->ID()}, {"token", Account().Token()}},
                            PayloadCallback{this, &PetsContent::PetUnlocked_Confirmed}));
}

void PetsContent::PetUnlocked_Confirmed(const Payload& payload)
{
    BeginLoading();
    Pets().UnlockPet(payload, {this, &PetsContent::PetUnlock_Complete}, {this, &PetsContent::PetUnlock_Failed});
}

void PetsContent::PetUnlock_Complete()
{
    SetupGallery();
    CloseLoading();
}

void PetsContent::PetUnlock_Failed()
{
    CloseLoading();
}

void PetsContent::UpgradePet_Clicked(Event& click)
{
    const Ref<Pet> pet = Pets().GetPet(click.CurrentTarget<SpriteAsButton>().ID());
    // The level is tested again because the pet may have changed since its card was built. It also
    // keeps the difference below above zero, which matters because the parameter that takes it is
    // unsigned and a negative value would turn into a huge one.
    if (!pet || pet->Level() >= pet->MaxLevel())
        return;
    const double cash = Account().Stats().Currency().Cash();
    // From here on the cash covers at least one level at the present cost.
    if (cash < pet->UpgradeCost()) {
        ShowShortOf(Strings::NOT_ENOUGH_CASH_TEXT);
        return;
    }
    // With 1000 cash, a cost of 300 and a pet at level 3 of 5, the cash stretches to 3 levels but
    // only 2 are left, so the window offers at most 2.
    const std::uint32_t most = MostAffordable(cash, pet->UpgradeCost(), pet->MaxLevel() - pet->Level());
    WindowManager::Instance().CreateWindow(
        *New<QuantityWindow>(Payload{{"id", Account().ID()}, {"petId", pet->ID()}, {"token", Account().Token()}}, most,
                             PayloadCallback{this, &PetsContent::Quantity_Complete}));
}

void PetsContent::Quantity_Complete(const Payload& payload)
{
    // The quantity was settled in the window, so the payload goes to the manager as it arrives.
    BeginLoading();
    Pets().UpgradePet(payload, {this, &PetsContent::Upgrade_Complete}, {this, &PetsContent::Upgrade_Failed});
}

void PetsContent::Upgrade_Complete()
{
    CloseLoading();
    // The new level, cost and statistics reach the card only through this rebuild, and at the
    // highest level the upgrade button goes.
    SetupGallery();
}

void PetsContent::Upgrade_Failed()
{
    // The cards were neither changed nor silenced, so the player can try again at once.
    CloseLoading();
}

} // namespace BosswickCom
