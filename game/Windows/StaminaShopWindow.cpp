/*
 * Sells stamina potions for goldfish from a gallery of cards. A card's button carries its potion's
 * id as text, which the click turns back into a potion to check the player's stamina and goldfish.
 * A confirmation window then holds the finished request and hands it back when the player agrees,
 * and only then does it go to the server. The reply's statistics are applied to the game even if
 * the shop has been closed meanwhile.
 */
#include "game/Windows/StaminaShopWindow.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/PotionsManager.h"
#include "game/Managers/ReplyChanges.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/Windows/HelpWindow.h"
#include "game/Windows/NoticeWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Numbers.h"

#include <algorithm>

namespace BosswickCom {
namespace {

constexpr std::uint32_t ROWS = 2;
constexpr std::uint32_t COLUMNS = 2;
constexpr std::uint32_t SPACING = 5;
/// What the title ribbon takes of the board's top.
constexpr double TITLE_ROOM = 40;
constexpr double STAMINA_SIZE = 24;
constexpr double MARGIN = 10;
constexpr Point BUY_SIZE{100, 40};

// Needs a loaded account, as the pointer is followed without a check.
const BosswickAccount& Account()
{
    return *AccountManager::Instance().Account();
}

// Compares ids as decimal text, the same form that PotionCard gives to the button. Gives null when
// no potion has the id.
Ref<PotionItem> PotionOf(std::string_view id)
{
    for (const Ref<PotionItem>& potion : PotionsManager::Instance().PotionItems())
        if (std::to_string(potion->ID()) == id)
            return potion;
    return nullptr;
}

} // namespace

StaminaShopWindow::StaminaShopWindow() : _panel(AddPanel("StaminaShopScreen"))
{
    SetTitle(*_panel, Text(Strings::STAMINA_SHOP));
    SetupGallery();
    _help = _panel->AddChild(
        New<SpriteAsButton>(_panel->Child("helpBtn"), Listener{this, &StaminaShopWindow::HelpBtn_Clicked}));
    WireClose(_panel->Child("closeBtn"));
}

void StaminaShopWindow::SetupGallery()
{
    // A copy, so the sort leaves the manager's list in its own order. Ids are compared as numbers:
    // 2 comes before 10, which text would turn round.
    Catalogue<PotionItem> potions = PotionsManager::Instance().PotionItems();
    std::sort(potions.begin(), potions.end(), [](const auto& a, const auto& b) { return a->ID() < b->ID(); });
    _gallery = New<ObjectGallery>(ROWS, COLUMNS, SPACING, SPACING);
    for (const Ref<PotionItem>& potion : potions)
        _gallery->AddItem(std::to_string(potion->ID()), *PotionCard(*potion));
    _gallery->CreateGallery();

    const Rect board = _panel->Child("board").Bounds();
    _panel->AddChild(*_gallery);
    // Centred in the board without its title strip: a board 400 high leaves 360, and the gallery's
    // middle lies 40 + 180 = 220 below the board's top.
    CenterIn(*_gallery, {board.x, board.y + TITLE_ROOM, board.width, board.height - TITLE_ROOM});
}

Ref<Sprite> StaminaShopWindow::PotionCard(const PotionItem& potion)
{
    const Ref<Clip> card = Clip::Create("SquareFrame");
    // Taken before the other parts are added, so the box and the button are placed by the bare
    // frame and cannot widen the measure.
    const Rect frame = card->Bounds();
    SetLabel(card->Child("nameFrame").Field("nameTF"), Text(potion.Name_ID()));

    const Ref<Clip> box = card->AddChild(Clip::Create("ItemBackground"));
    box->SetPosition(MARGIN, frame.height - box->Height() - MARGIN);
    Sprite& picture = *card->AddChild(potion.Clip());
    CenterIn(picture, box->Bounds());

    const Ref<TextField> stamina = card->AddChild(New<TextField>());
    SetLabel(*stamina, Text(Strings::STATEXT).Sized(STAMINA_SIZE).Plus(" " + NumberToText(potion.Amount())));
    stamina->SetAutoSize(AutoSize::Left);
    // The text field keeps a padding around its text; moving up by that much brings the text
    // itself level with the box's top.
    stamina->SetPosition(box->X() + box->Width() + MARGIN / 2, box->Y() - TextField::PADDING);

    const Ref<Clip> buy = Clip::Create("BuyBtnGoldfish");
    // Dark on the button's light face, without a shadow.
    TextField& cost = buy->Field("costTF");
    cost.SetFormat(Text(Strings::GOLDFISH_AMT_FORMAT).Format());
    cost.SetText(NumberToText(potion.GoldfishCost()));
    cost.SetEmbedsFonts(false);
    FitInBox(cost);
    // Sized before it is placed in the lower right corner, 10 from both edges: in a frame of 230 x
    // 170 it lies at 120, 120.
    buy->SetSize(BUY_SIZE.x, BUY_SIZE.y);
    buy->SetPosition(frame.width - BUY_SIZE.x - MARGIN, frame.height - BUY_SIZE.y - MARGIN);
    // The id given here is what BuyBtn_Clicked reads back to find the potion.
    card->AddChild(New<SpriteAsButton>(*card->AddChild(buy), Listener{this, &StaminaShopWindow::BuyBtn_Clicked},
                                       nullptr, nullptr, std::to_string(potion.ID())));
    return card;
}

void StaminaShopWindow::BuyBtn_Clicked(Event& event)
{
    AudioManager::Instance().playSoundFX(AudioConstants::BUTTON_CLICK);
    const Ref<PotionItem> potion = PotionOf(event.CurrentTarget<SpriteAsButton>().ID());
    const AccountStats& stats = Account().Stats();
    // With stamina already full the click ends here without a message, so no goldfish go on a
    // potion that could add nothing.
    if (!potion || stats.Stamina() >= stats.MaxStamina())
        return;
    // Having exactly the price is enough: 5 goldfish buy a potion that costs 5, while 4 bring up
    // the notice.
    if (stats.Currency().GoldFish() < potion->GoldfishCost()) {
        WindowManager::Instance().CreateWindow(*New<NoticeWindow>(Text(Strings::NOT_ENOUGH_GOLDFISH_TEXT)));
        return;
    }
    // Put together before the question is asked, so what is sent is the potion named in the
    // confirmation.
    const Payload payload{{"id", Account().ID()}, {"potionId", potion->ID()}, {"token", Account().Token()}};
    WindowManager::Instance().CreateWindow(
        *New<ConfirmWindow>(Text(Strings::BUY_POTION_CONFIRM_TEXT).Filled({potion->Amount(), potion->GoldfishCost()}),
                            payload, PayloadCallback(this, &StaminaShopWindow::Confirm_Complete)));
}

void StaminaShopWindow::Confirm_Complete(const Payload& payload)
{
    // Opened before the callbacks are made, as they copy the weak reference that this line sets.
    _loading = LoadingWindow::Open();
    DataBaseManager::Instance().UrlRequestJSON(LinkNames::BUY_POTION, payload, BuyPotion_Complete(),
                                               BuyPotion_Failed());
}

JsonCallback StaminaShopWindow::BuyPotion_Complete() const
{
    // Captures no part of the shop, so the bought stamina still counts when the shop has gone.
    return JsonCallback::Unowned([loading = Weak<LoadingWindow>(_loading)](const Value& reply) {
        // Statistics that cannot be read raise here, and so end as a failure, which takes the loading window off.
        ReplyChanges(reply).Stats().Apply();
        if (loading)
            WindowManager::Instance().RemoveWindow(*loading);
    });
}

FailureCallback StaminaShopWindow::BuyPotion_Failed() const
{
    return FailureCallback::Unowned([loading = Weak<LoadingWindow>(_loading)](const std::string& error) {
        // The loading window goes first, and the error is then reported whether or not that window
        // was still there.
        if (loading)
            WindowManager::Instance().RemoveWindow(*loading);
        ReportError("", error);
    });
}

void StaminaShopWindow::HelpBtn_Clicked()
{
    WindowManager::Instance().CreateWindow(*New<HelpWindow>(Text(Strings::BUYPOTIONS_HELP_TEXT)));
}

} // namespace BosswickCom
