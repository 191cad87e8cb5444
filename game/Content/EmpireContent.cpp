/*
 * Builds a card for each holding and carries an upgrade from the buy button through the quantity
 * and confirm windows to EmpireManager. Several purchases may be out at once: _goldfishOut and
 * _levelsOut hold what confirmed purchases have claimed but not finished, and BuyBtn_Clicked takes
 * both into account in what it offers. A purchase gives its claim back when it ends, applied or
 * failed, and an applied one has the cards built again.
 */
#include "game/Content/EmpireContent.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Content/CardParts.h"
#include "game/Content/TitledCard.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/EmpireManager.h"
#include "game/Strings/Strings.h"
#include "game/UI/CardLock.h"
#include "game/UI/Look.h"
#include "game/Windows/QuantityWindow.h"
#include "game/Windows/WindowManager.h"

namespace BosswickCom {
namespace {

constexpr double CARD_WIDTH = 200;
constexpr double CARD_HEIGHT = 325;
constexpr double LINE_GAP = 10;
constexpr double LINE_MARGIN = 10;
constexpr double BUY_MARGIN = 10;
constexpr double LOCKED_ALPHA = 0.7;
constexpr double LOCK_MARGIN = 6;

/// In the room that the lines leave, where the button would be, so that the lines stay readable.
void Lock(Sprite& card, std::uint32_t level, const Rect& room)
{
    // LockCard adds its parts after the existing children, so those from this index on are the
    // ones to centre.
    const std::size_t before = card.ChildCount();
    const Ref<Clip> lock = LockCard(card, Text(Strings::LEVEL_UNLOCKED_TEXT).Plus(" " + std::to_string(level)));
    // In a room 80 high, 68 remain after the margins, so a lock 136 high is drawn at half size.
    // Scaling comes before centring, which goes by the size.
    if (lock->Height() > room.height - 2 * LOCK_MARGIN)
        lock->SetScale((room.height - 2 * LOCK_MARGIN) / lock->Height());
    for (std::size_t i = before; i < card.ChildCount(); ++i)
        CenterIn(card.ChildAt(i), room);
}

EmpireManager& Empire()
{
    return EmpireManager::Instance();
}

const BosswickAccount& Account()
{
    return *AccountManager::Instance().Account();
}

} // namespace

EmpireContent::EmpireContent() : PurchaseContent({1, 4, 10, 0})
{
    SetupGallery();
}

void EmpireContent::AddCards(ObjectGallery& gallery)
{
    for (const Ref<EmpireItem>& holding : InIdOrder(Empire().EmpireArray()))
        gallery.AddItem(holding->ID(), *Card(*holding));
}

Ref<Sprite> EmpireContent::Card(const EmpireItem& holding)
{
    const auto card = New<TitledCard>(CARD_WIDTH, Text(holding.Name_ID()));
    double linesBottom = 0;
    for (const TextAsset& line :
         {Text(holding.Type_Name_ID()), Text(Strings::LVLTEXT).Plus(" " + std::to_string(holding.CurrentLevel())),
          Text(Strings::EXTRA_GAIN_TEXT).Plus("\n +" + holding.TotalProduction() + "%")}) {
        TextFormat format = line.Format();
        format.align = Align::Center;
        const Ref<TextField> label = CardParts::Label(line.Text(), format);
        CardParts::FitCentred(*label, CARD_WIDTH - LINE_MARGIN);
        linesBottom = card->AddLine(label, LINE_GAP)->Bounds().Bottom();
    }

    // Three cases: below the unlock level a lock, below the top level a buy button, at the top
    // level neither. With an unlock level of 5, an account at 5 may buy.
    if (Account().Stats().Level() < holding.LevelUnlocked()) {
        Lock(*card, holding.LevelUnlocked(), {0, linesBottom, CARD_WIDTH, CARD_HEIGHT - linesBottom});
        card->SetAlpha(LOCKED_ALPHA);
    } else if (holding.CurrentLevel() < holding.MaxLevel()) {
        const Ref<Clip> buy = GoldfishButton(holding.Cost());
        CardParts::PlaceCentred(*buy, CARD_WIDTH, CARD_HEIGHT - buy->Height() - BUY_MARGIN);
        CardParts::Wire(*card, *buy, {this, &EmpireContent::BuyBtn_Clicked}, holding.ID());
    }
    return card;
}

void EmpireContent::BuyBtn_Clicked(Event& click)
{
    AudioManager::Instance().playSoundFX(AudioConstants::BUTTON_CLICK);
    const Ref<EmpireItem> holding = Empire().GetEmpireItem(click.CurrentTarget<SpriteAsButton>().ID());
    // Counts levels still being bought: at level 3 with 2 out and a top level of 10, 5 more can be
    // asked for.
    const std::uint32_t levels = holding ? holding->CurrentLevel() + LevelsOut(holding->ID()) : 0;
    if (!holding || levels >= holding->MaxLevel())
        return;
    const std::uint32_t shown = Account().Stats().Currency().GoldFish();
    // The goldfish shown do not yet reflect purchases that are out: 100 shown with 70 out leave
    // 30. Taking the smaller value stops at 0, where an unsigned subtraction would wrap to a huge
    // amount.
    const auto goldfish = static_cast<std::uint32_t>(shown - std::min<std::uint64_t>(shown, _goldfishOut));
    if (goldfish < holding->Cost()) {
        ShowShortOf(Strings::NOT_ENOUGH_GOLDFISH_TEXT);
        return;
    }
    WindowManager::Instance().CreateWindow(
        *New<QuantityWindow>(Payload{{"id", Account().ID()}, {"empireId", holding->ID()}, {"token", Account().Token()}},
                             QuantityWindow::MostAffordable(goldfish, holding->Cost(), holding->MaxLevel() - levels),
                             PayloadCallback{this, &EmpireContent::Quantity_Complete}));
}

void EmpireContent::Quantity_Complete(const Payload& payload)
{
    const Ref<EmpireItem> holding = Empire().GetEmpireItem(payload["empireId"].ToText());
    if (!holding)
        return;
    const std::uint32_t quantity = payload["quantity"].ToUnsigned();
    const TextAsset offer = Text(Strings::UPGRADE_CONFIRM_TEXT)
                                .Filled({Text(holding->Name_ID()).Text(), holding->CurrentLevel() + quantity,
                                         static_cast<double>(std::uint64_t{holding->Cost()} * quantity)});
    WindowManager::Instance().CreateWindow(
        *New<ConfirmWindow>(offer, payload, PayloadCallback{this, &EmpireContent::Confirm_Upgrade}));
}

void EmpireContent::Confirm_Upgrade(const Payload& payload)
{
    const std::string id = payload["empireId"].ToText();
    const Ref<EmpireItem> holding = Empire().GetEmpireItem(id);
    const std::uint32_t levels = payload["quantity"].ToUnsigned();
    // Fixed at this moment and captured below, so that exactly this amount is released later even
    // if the upgrade changes the holding's cost.
    const std::uint64_t goldfish = holding ? std::uint64_t{holding->Cost()} * levels : 0;
    // Claimed before the request goes out, so that an end reported within the call finds the claim
    // in place.
    _goldfishOut += goldfish;
    _levelsOut[id] += levels;
    // Applied or failed, the purchase no longer holds anything back.
    const Callback<> ended{this, [this, id, goldfish, levels] {
                               _goldfishOut -= goldfish;
                               // With purchases of 2 and 3 levels out for one holding, the first
                               // to end leaves the other's levels, and the second removes the
                               // entry.
                               if ((_levelsOut[id] -= levels) == 0)
                                   _levelsOut.erase(id);
                           }};
    Empire().UpdateAccountPerks({this,
                                 [this, ended] {
                                     // Released before the cards are built again; a failure
                                     // releases too, but leaves the cards as they are.
                                     ended();
                                     Update_Complete();
                                 }},
                                payload, ended);
}

std::uint32_t EmpireContent::LevelsOut(const std::string& id) const
{
    // Unlike operator[], find adds no entry for an id with nothing out.
    const auto found = _levelsOut.find(id);
    return found == _levelsOut.end() ? 0 : found->second;
}

void EmpireContent::Update_Complete()
{
    SetupGallery();
}

} // namespace BosswickCom
