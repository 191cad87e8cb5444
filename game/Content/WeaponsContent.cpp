/*
 * Shows the weapons as cards and carries a purchase from the click to the server's reply. A click
 * finds the weapon again by its id, checks the limit and the cash, and opens a window for the
 * quantity. The payload from that window is posted under a loading state, which ends with either
 * outcome. A good reply changes the shared managers first and then rebuilds the gallery, because
 * the texts and buttons of a card are set only when it is built.
 */
#include "game/Content/WeaponsContent.h"

#include "engine/Helpers/TextFieldHelper.h"
#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/DataBaseManager/DataBaseManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Content/CardParts.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/ReplyChanges.h"
#include "game/Managers/WeaponsManager.h"
#include "game/Strings/Strings.h"
#include "game/UI/CardLock.h"
#include "game/UI/Look.h"
#include "game/Windows/QuantityWindow.h"
#include "game/Windows/WindowManager.h"

namespace BosswickCom {
namespace {

constexpr double CARD_HEIGHT = 170;
constexpr double MARGIN = 10;
constexpr double BOX_SIZE = 100;
constexpr double PICTURE_INSET = 5;
// 10 + 100 + 10 = 120, so the attack and defense lines start one margin to the right of the
// picture box.
constexpr double STATS_X = MARGIN + BOX_SIZE + MARGIN;
constexpr double ATK_Y = 44;
constexpr double DEF_Y = 72;
constexpr Point BUY_SIZE{125, 50};

WeaponsManager& Weapons()
{
    return WeaponsManager::Instance();
}

const BosswickAccount& Account()
{
    return *AccountManager::Instance().Account();
}

Ref<WeaponObject> WeaponOf(std::string_view id)
{
    // Compared as text, because the buttons carry the id in the form that std::to_string gives it.
    return FindLast(Weapons().Weapons(), [&](const WeaponObject& weapon) { return std::to_string(weapon.ID()) == id; });
}

} // namespace

WeaponsContent::WeaponsContent() : PurchaseContent({2, 3, 5, 2})
{
    // Built here and not in the base constructor, during which a virtual call would not yet reach
    // this class's AddCards.
    SetupGallery();
    SetupPageIndexer();
}

void WeaponsContent::AddCards(ObjectGallery& gallery)
{
    for (const Ref<WeaponObject>& weapon : InIdOrder(Weapons().Weapons()))
        gallery.AddItem(std::to_string(weapon->ID()), *Card(*weapon));
}

Ref<Sprite> WeaponsContent::Card(const WeaponObject& weapon)
{
    const Ref<Clip> card = Clip::Create("SquareFrameMD");
    // One factor for both directions: a clip 340 high gets 0.5, and its width follows.
    card->SetScale(CARD_HEIGHT / card->Height());
    const double width = card->OwnBounds().width;
    TextField& name = card->Child("nameFrame").Field("nameTF");
    SetLabel(name, Text(weapon.Name()));
    name.SetTakesPointer(false);
    FitInBox(name);

    const Ref<Clip> box = card->AddChild(Clip::Create("ItemBackground"));
    box->SetSize(BOX_SIZE, BOX_SIZE);
    box->SetPosition(MARGIN, CARD_HEIGHT - BOX_SIZE - MARGIN);
    // A weapon without a picture leaves the box empty. Otherwise the picture is 90 by 90, inset by
    // 5 on each side, and lets the pointer through.
    if (const Ref<Sprite>& picture = weapon.SpriteImage()) {
        card->AddChild(*picture);
        picture->SetSize(BOX_SIZE - 2 * PICTURE_INSET, BOX_SIZE - 2 * PICTURE_INSET);
        picture->SetPosition(box->X() + PICTURE_INSET, box->Y() + PICTURE_INSET);
        picture->IgnorePointer();
    }
    const Ref<TextField> owned =
        card->AddChild(CardParts::Label(Text(Strings::OWNED_TEXT).Plus(" " + std::to_string(weapon.AmountOwned()))));
    TextFieldHelper::FitTextWidth(*owned, BOX_SIZE);
    // The field's lower edge ends PADDING below the top of the box, after the text has been fitted
    // to the box's width.
    owned->SetPosition(box->X(), box->Y() - owned->Height() + TextField::PADDING);
    for (const auto& [line, y] : {std::pair{Text(Strings::ATK_TEXT).Plus(" " + std::to_string(weapon.Attack())), ATK_Y},
                                  {Text(Strings::DEF_TEXT).Plus(" " + std::to_string(weapon.Defense())), DEF_Y}}) {
        const Ref<TextField> label = card->AddChild(CardParts::Label(line));
        TextFieldHelper::FitTextWidth(*label, width - STATS_X - MARGIN);
        label->SetPosition(STATS_X, y);
    }

    // At the limit the card has no buy button. The click handler tests the same limit again, since
    // the amount may have changed after the card was drawn.
    if (weapon.AmountOwned() < weapon.MaxOwned()) {
        const Ref<Clip> buy = CashButton(weapon.Cost());
        buy->SetSize(BUY_SIZE.x, BUY_SIZE.y);
        buy->SetPosition(width - BUY_SIZE.x - MARGIN, CARD_HEIGHT - BUY_SIZE.y - MARGIN);
        CardParts::Wire(*card, *buy, {this, &WeaponsContent::BuyBtn_Clicked}, std::to_string(weapon.ID()));
    }
    // The lock lies over a buy button too, which then cannot be reached.
    if (Account().Stats().Level() < weapon.LevelUnlocked()) {
        // Added last, so that it covers what was placed before. A player whose level equals the
        // required one gets no lock.
        LockCard(*card, Text(Strings::LEVEL_UNLOCKED_TEXT).Plus(" " + std::to_string(weapon.LevelUnlocked())));
        card->IgnorePointer();
    }
    return card;
}

void WeaponsContent::BuyBtn_Clicked(Event& click)
{
    AudioManager::Instance().playSoundFX(AudioConstants::BUTTON_CLICK);
    // The button brings only an id, so amount, limit and cost are read from the present record and
    // not from what the card showed.
    const Ref<WeaponObject> weapon = WeaponOf(click.CurrentTarget<SpriteAsButton>().ID());
    if (!weapon || weapon->AmountOwned() >= weapon->MaxOwned())
        return;
    const double cash = Account().Stats().Currency().Cash();
    // Cash equal to the cost is enough for one.
    if (cash < weapon->Cost()) {
        ShowShortOf(Strings::NOT_ENOUGH_CASH_TEXT);
        return;
    }
    // The limit passed on takes in both the cash and the room left: with 7 owned of at most 10,
    // the room is 3. The account's id and token are read now, when the window opens, and travel in
    // the payload.
    WindowManager::Instance().CreateWindow(*New<QuantityWindow>(
        Payload{{"id", Account().ID()}, {"weaponId", weapon->ID()}, {"token", Account().Token()}},
        QuantityWindow::MostAffordable(cash, weapon->Cost(), weapon->MaxOwned() - weapon->AmountOwned()),
        PayloadCallback{this, &WeaponsContent::Quantity_Complete}));
}

void WeaponsContent::Quantity_Complete(const Payload& payload)
{
    // Purchase_Ended closes this loading state, on success and on failure alike.
    BeginLoading();
    DataBaseManager::Instance().UrlRequestJSON(LinkNames::UPDATE_WEAPONS, payload, BuyWeapon_Complete(),
                                               BuyWeapon_Failed());
}

JsonCallback WeaponsContent::BuyWeapon_Complete()
{
    // An error raised while the reply is read goes to the failure step, through the request layer, before anything
    // has changed.
    return JsonCallback::Unowned([panel = Weak<WeaponsContent>(this)](const Value& reply) {
        // Applied whether or not the panel still exists, and before the panel is told, because
        // rebuilding the gallery reads the weapons changed here.
        ReplyChanges(reply).Rewards().Block("Weapons", Weapons(), &WeaponsManager::ReadWeapons).Stats().Apply();
        if (panel)
            panel->Purchase_Ended(true);
    });
}

FailureCallback WeaponsContent::BuyWeapon_Failed()
{
    return FailureCallback::Unowned([panel = Weak<WeaponsContent>(this)](const std::string& error) {
        // Only the panel's own state depends on the panel; the error is reported even when the
        // panel has gone.
        if (panel)
            panel->Purchase_Ended(false);
        ReportError("BuyWeapon_Failed: ", error);
    });
}

void WeaponsContent::Purchase_Ended(bool isApplied)
{
    CloseLoading();
    // After a failure the cards stay as they are, so only an applied purchase rebuilds them.
    if (isApplied)
        SetupGallery();
}

} // namespace BosswickCom
