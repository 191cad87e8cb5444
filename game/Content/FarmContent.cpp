/*
 * Builds a paged gallery of cards from the farm manager's tool list and turns clicks on them into
 * server requests. A reply replaces that whole list, after which the gallery, its overlays and its
 * countdowns are dropped and built again from it. Buttons and countdowns carry a tool's id as text
 * instead of the tool, so a click looks the tool up in the list as it stands then. Replies hold
 * the panel weakly and test its removal flag, since they can arrive after it has gone.
 */
#include "game/Content/FarmContent.h"

#include "engine/Helpers/FilterHelper.h"
#include "engine/Helpers/TextFieldHelper.h"
#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/DataBaseManager/DataBaseManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Content/CardParts.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/FarmManager.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/ReplyChanges.h"
#include "game/Managers/ServerTimeManager.h"
#include "game/Strings/Strings.h"
#include "game/UI/CardLock.h"
#include "game/UI/Look.h"
#include "game/UI/TimeFields.h"
#include "game/Windows/NoticeWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Numbers.h"
#include "platform/Render/Filter.h"

#include <algorithm>

namespace BosswickCom {
namespace {

constexpr std::uint32_t ROWS = 2;
constexpr std::uint32_t COLUMNS = 4;
// Widened to 64 bits so that the rounding up in SetupGallery cannot overflow; 2 rows of 4 give 8
// cards.
constexpr std::uint64_t PER_PAGE = std::uint64_t{ROWS} * COLUMNS;
constexpr std::uint32_t SPACING = 5;
/// The production line's strip above the gallery.
constexpr double PRODUCTION_ROOM = 34;
constexpr double PAGER_GAP = 10;
constexpr double MARGIN = 10;
constexpr double PICTURE_INSET = 10;
constexpr double BUY_WIDTH = 100;
constexpr double BUY_HEIGHT = 40;
constexpr double ICON_SIZE = 35;
constexpr double ICON_GAP = 4;
constexpr double FRAME_ALPHA = 0.1;

// Dereferences without a test, so an account must be present before a card is built or a button
// answers.
const BosswickAccount& Account()
{
    return *AccountManager::Instance().Account();
}

Payload AccountPayload()
{
    return {{"id", Account().ID()}, {"token", Account().Token()}};
}

/// The request about one tool, whose id goes between the account's two.
Payload ToolPayload(const Value& toolId)
{
    return {{"id", Account().ID()}, {"farmToolId", toolId}, {"token", Account().Token()}};
}

/// The last in the list of that id, as a button gives it; none when the list has no such tool.
Ref<FarmTool> ToolOf(std::string_view id)
{
    // Ids are compared as decimal text, since that is what a button holds: "12" finds tool 12,
    // while "012" finds none.
    const Catalogue<FarmTool>& tools = FarmManager::Instance().FarmTools();
    const auto tool = std::find_if(tools.rbegin(), tools.rend(),
                                   [&](const Ref<FarmTool>& each) { return std::to_string(each->ID()) == id; });
    return tool == tools.rend() ? nullptr : *tool;
}

/// The whole list of a reply in place of the farm's. Every farm reply carries it: without it, the server has not
/// answered, and the reply is refused before anything changes.
ReplyChanges ToolsOf(const Value& reply)
{
    ReplyChanges changes(reply);
    // This only registers the block. The manager's list stays as it was until the caller runs
    // Apply.
    changes.Block("FarmTools", FarmManager::Instance(), &FarmManager::ReadFarmTools, ReplyChanges::IfMissing::Refuse);
    return changes;
}

Clip& TimeHolder(const Clip& overlay)
{
    return overlay.Child<Clip>("timeHolder");
}

} // namespace

// The total is a copy, read again only when a purchase reply comes in.
FarmContent::FarmContent() : _totalProductionAmount(FarmManager::Instance().TotalProductionAmount())
{
    // The gallery has to exist first: the pager is made from it and placed under it, and
    // ShowProduction centres the label on its width.
    SetupGallery();
    SetupPageIndexer();
    _productionTF = AddChild(CardParts::Label(Text(Strings::PURRWEED_PRODUCTION_TEXT)));
    _productionTF->SetAutoSize(AutoSize::Center);
    ShowProduction();
}

void FarmContent::RemoveAll()
{
    // Set before the teardown, because a weak reference still finds a removed panel while
    // something else holds it; the reply callbacks test this flag as well.
    _isRemoved = true;
    // The countdowns call into this panel, so they are stopped before the overlays that they write
    // to are taken off.
    RemoveCooldowns();
    if (_farmGallery)
        _farmGallery->RemoveAll();
    RemovePageIndexer();
    if (const Ref<LoadingWindow> loading = std::exchange(_loadingWindow, nullptr))
        WindowManager::Instance().RemoveWindow(*loading);
    RemoveChildren();
}

void FarmContent::SetupGallery()
{
    Catalogue<FarmTool>& tools = FarmManager::Instance().FarmTools();
    // The live list keeps this order for every later reader; the cards come from its end, smallest id first.
    std::sort(tools.begin(), tools.end(), [](const auto& a, const auto& b) { return a->ID() > b->ID(); });
    // The field takes the new gallery at once, and the old one is held here until its cards have
    // been released and it has left the display list.
    const Ref<ObjectGallery> old = std::exchange(_farmGallery, New<ObjectGallery>(ROWS, COLUMNS, SPACING, SPACING));
    for (auto tool = tools.rbegin(); tool != tools.rend(); ++tool)
        _farmGallery->AddItem(std::to_string((*tool)->ID()), *ToolCard(**tool));

    // On the first build there is no pager yet, so the gallery opens at page 1.
    std::uint32_t page = 1;
    if (old) {
        old->RemoveAll();
        RemoveChild(*old);
    }
    if (_pageIndexer) {
        // The player stays on the page shown, while it still holds cards.
        const std::uint64_t pages = (_farmGallery->Length() + PER_PAGE - 1) / PER_PAGE;
        // Pages count from 1, and an empty list still counts as one page. With 17 tools, (17 + 7)
        // / 8 gives 3 pages; if the player is on page 3 and 16 tools remain, (16 + 7) / 8 gives 2,
        // and the minimum moves them to page 2.
        page = static_cast<std::uint32_t>(
            std::min<std::uint64_t>(_pageIndexer->ShownPage(), std::max<std::uint64_t>(pages, 1)));
    }
    // Index 0 keeps a rebuilt gallery beneath the pager and the production line, which are already
    // children by then.
    AddChildAt(*_farmGallery, 0);
    _farmGallery->SetY(PRODUCTION_ROOM);
    _farmGallery->CreateGallery(nullptr, {this, &FarmContent::Card_Over}, {this, &FarmContent::Card_Out}, page);
    // The pager outlives each gallery, so it has to be pointed at the new one or it would go on
    // turning the pages of the old.
    if (_pageIndexer)
        _pageIndexer->Follow(*_farmGallery);
}

// The picture box goes to the lower left and the buy button to the lower right; the owned count
// and the purrweed line are then placed from those two, so the order of the blocks matters. The
// level lock and the cooldown overlay come last, to lie over everything else.
Ref<Sprite> FarmContent::ToolCard(const FarmTool& tool)
{
    const Ref<Clip> card = Clip::Create("SquareFrame");
    // Measured while the card holds nothing but its own art, so that parts added later cannot
    // change the size that the layout counts from.
    const Rect frame = card->Bounds();
    const std::string id = std::to_string(tool.ID());
    TextField& name = card->Child("nameFrame").Field("nameTF");
    SetLabel(name, Text(tool.Name_ID()));
    FitInBox(name);

    const Ref<Clip> box = card->AddChild(Clip::Create("ItemBackground"));
    box->SetPosition(MARGIN, frame.height - box->Height() - MARGIN);
    Sprite& picture = *card->AddChild(tool.Clip());
    picture.SetSize(box->Width() - PICTURE_INSET, box->Height() - PICTURE_INSET);
    CenterIn(picture, box->Bounds());

    const Ref<Clip> buy = Clip::Create("BuyBtnCash");
    buy->SetSize(BUY_WIDTH, BUY_HEIGHT);
    buy->SetPosition(frame.width - BUY_WIDTH - MARGIN, frame.height - BUY_HEIGHT - MARGIN);
    TextField& cost = buy->Field("costTF");
    cost.SetText(NumberToText(tool.Cost()));
    FilterHelper::dropShadowFilter(cost);
    FitInBox(cost);
    CardParts::Wire(*card, *card->AddChild(buy), {this, &FarmContent::BuyBtn_Clicked}, id);

    const Ref<TextField> owned =
        card->AddChild(CardParts::Label(Text(Strings::OWNED_TEXT).Plus(" " + NumberToText(tool.AmountOwned()))));
    // The label may run from the box's left edge to just short of the buy button. Its height is
    // read after the fit, which may have changed it.
    TextFieldHelper::FitTextWidth(*owned, buy->X() - box->X() - ICON_GAP);
    owned->SetPosition(box->X(), box->Y() - owned->Height());

    const Ref<Clip> icon = card->AddChild(Clip::Create("Purrweed"));
    icon->SetSize(ICON_SIZE, ICON_SIZE);
    icon->SetPosition(buy->X(), buy->Y() - ICON_SIZE - ICON_GAP);
    const Ref<TextField> produce =
        card->AddChild(CardParts::Label(NumberToText(tool.ProductionAmount()), Text(Strings::PRODUCE_TEXT).Format()));
    // The icon starts where the buy button does, 110 from the right edge, so the text starts 71
    // from that edge and may be 71 - 4 = 67 wide.
    const double produceX = icon->X() + ICON_SIZE + ICON_GAP;
    TextFieldHelper::FitTextWidth(*produce, frame.width - produceX - ICON_GAP);
    produce->SetPosition(produceX, icon->Y() + (ICON_SIZE - produce->Height()) / 2);

    // Reaching the level is enough: a tool of level 5 is locked for a player at level 4 and open
    // at level 5.
    if (Account().Stats().Level() < tool.LevelUnlocked()) {
        LockCard(*card, Text(Strings::LEVEL_UNLOCKED_TEXT).Plus(" " + NumberToText(tool.LevelUnlocked())));
        card->IgnorePointer();
    }
    if (const std::optional<Date>& end = tool.CoolDownTime()) {
        // One reading of the time serves both the test and the countdown, so a countdown is
        // started only with time left; an end that has passed adds no overlay.
        const Date now = ServerTimeManager::Instance().CurrDate();
        if (*end - now > 0)
            AddCooldown(*card, tool, now, *end);
    }
    return card;
}

// Lays an overlay with the time left and a finish button over the card, and records it together
// with its countdown. An event brings only the countdown, so the recorded pair is how CooldownOf
// finds the overlay to write to, and how RemoveCooldowns finds what to stop.
void FarmContent::AddCooldown(Sprite& card, const FarmTool& tool, Date now, Date end)
{
    const Ref<Clip> overlay = card.AddChild(Clip::Create("CooldownMC"));
    const std::string id = std::to_string(tool.ID());
    TimeFields::Label(TimeHolder(*overlay));
    overlay->Child("frame").SetAlpha(FRAME_ALPHA);

    auto& finish = overlay->Child("finishBtn");
    TextField& cost = finish.Field("costTF");
    cost.SetFormat(Text(Strings::FINISH_COOLDOWN_FORMAT).Format());
    cost.SetText(NumberToText(tool.Cooldown_Cost()));
    cost.SetEmbedsFonts(false);
    FitInBox(cost);
    CardParts::Wire(*overlay, finish, {this, &FarmContent::FinishCooldown_Clicked}, id);

    // The tool's id travels with the countdown, and Cooldown_Done reads it back for its request.
    const Ref<CountDownDateTimer> countdown = New<CountDownDateTimer>(now, end, id);
    // Written once by hand, so that the overlay shows a time before the first change event.
    TimeFields::Show(TimeHolder(*overlay), countdown->Time());
    countdown->AddListener(Events::CHANGE, {this, &FarmContent::CooldownTime_Changed});
    countdown->AddListener(Events::COMPLETE, {this, &FarmContent::Cooldown_Done});
    // Recorded before the start, so that even an event sent at once finds its overlay.
    _activeCooldownDic.push_back({overlay, countdown});
    countdown->Start();
}

// Runs once, from the constructor; SetupGallery hands later galleries to the same pager.
void FarmContent::SetupPageIndexer()
{
    _pageIndexer = AddChild(New<Pager>(*_farmGallery));
    _pageIndexer->PlaceUnder(*_farmGallery, PAGER_GAP);
}

void FarmContent::RemovePageIndexer()
{
    if (const Ref<Pager> pager = std::exchange(_pageIndexer, nullptr))
        pager->RemoveAll();
}

// The label's width changes with the number, so it is centred again after each new text.
// Vertically it takes the middle of the strip: a label 20 high stands at (34 - 20) / 2 = 7.
void FarmContent::ShowProduction()
{
    _productionTF->SetText(Text(Strings::PURRWEED_PRODUCTION_TEXT).Text() + " " + NumberToText(_totalProductionAmount));
    CenterX(*_productionTF, _farmGallery->X(), _farmGallery->Width());
    _productionTF->SetY((PRODUCTION_ROOM - _productionTF->Height()) / 2);
}

void FarmContent::RemoveCooldowns()
{
    // The list is emptied before the loop, so an event sent while a countdown is being stopped
    // finds no entry in CooldownOf and is dropped.
    for (const ActiveCooldown& cooldown : std::exchange(_activeCooldownDic, {})) {
        cooldown.countdown->RemoveListener(Events::CHANGE, {this, &FarmContent::CooldownTime_Changed});
        cooldown.countdown->RemoveListener(Events::COMPLETE, {this, &FarmContent::Cooldown_Done});
        cooldown.countdown->Stop();
    }
}

void FarmContent::Rebuild()
{
    // This has to come first: SetupGallery puts its new countdowns in the same list, and clearing
    // it afterwards would stop those too.
    RemoveCooldowns();
    SetupGallery();
}

void FarmContent::Card_Over(GalleryItem& item)
{
    FilterHelper::glowFilter(item.DisObject(), "00ff00");
}

void FarmContent::Card_Out(GalleryItem& item)
{
    // Takes off the glow by its type, so other filters on the card stay.
    FilterHelper::removeFilter<Glow>(item.DisObject());
}

void FarmContent::BuyBtn_Clicked(Event& event)
{
    AudioManager::Instance().playSoundFX(AudioConstants::BUTTON_CLICK);
    const Ref<FarmTool> tool = ToolOf(event.CurrentTarget<SpriteAsButton>().ID());
    // The list may have been replaced since the card was built; a tool that is no longer in it
    // ends the click without a request.
    if (!tool)
        return;
    // Cash equal to the cost passes: a tool at 500 can be bought with 500, while 499 brings up the
    // notice and sends nothing.
    if (Account().Stats().Currency().Cash() < tool->Cost()) {
        WindowManager::Instance().CreateWindow(*New<NoticeWindow>(Text(Strings::NOT_ENOUGH_CASH_TEXT)));
        return;
    }
    SendPurchase(LinkNames::UPDATE_FARM_TOOLS, ToolPayload(tool->ID()));
}

void FarmContent::BuyAllToolsAvaliable()
{
    // Tested before the sound, so a press with nothing to buy stays silent, whereas a click on a
    // card sounds before its checks.
    if (!FarmManager::Instance().CanUpgrade())
        return;
    AudioManager::Instance().playSoundFX(AudioConstants::BUTTON_CLICK);
    SendPurchase(LinkNames::UPDATE_ALL_FARM_TOOLS, AccountPayload());
}

void FarmContent::FinishCooldown_Clicked(Event& event)
{
    AudioManager::Instance().playSoundFX(AudioConstants::BUTTON_CLICK);
    const Ref<FarmTool> tool = ToolOf(event.CurrentTarget<SpriteAsButton>().ID());
    if (!tool)
        return;
    if (Account().Stats().Currency().GoldFish() < tool->Cooldown_Cost()) {
        WindowManager::Instance().CreateWindow(*New<NoticeWindow>(Text(Strings::NOT_ENOUGH_GOLDFISH_TEXT)));
        return;
    }
    // The tool's key here is farmTool_Id, not the farmToolId that ToolPayload writes, so that
    // helper cannot be used for this request.
    const Payload payload{{"id", Account().ID()}, {"farmTool_Id", tool->ID()}, {"token", Account().Token()}};
    const TextAsset offer =
        Text(Strings::FINISH_COOLDOWN_CONFIRM_TEXT).Filled({Text(tool->Name_ID()).Text(), tool->Cooldown_Cost()});
    // Nothing is sent yet: the payload waits in the window, and Confirm_FinishCooldown sends it
    // on.
    WindowManager::Instance().CreateWindow(
        *New<ConfirmWindow>(offer, payload, PayloadCallback(this, &FarmContent::Confirm_FinishCooldown)));
}

void FarmContent::Confirm_FinishCooldown(const Payload& payload)
{
    SendPurchase(LinkNames::UPDATE_FARM_TOOLS_COOLDOWNS_WITH_GOLDFISH, payload);
}

void FarmContent::SendPurchase(const ServerAddress& script, const Payload& payload)
{
    // The window must be opened before the callbacks are made, because both take their weak
    // reference from this field at that moment.
    _loadingWindow = LoadingWindow::Open();
    DataBaseManager::Instance().UrlRequestJSON(script, payload, BuyFarmTool_Complete(), BuyFarmToolFailed());
}

// The callback keeps the window of its own request, so it closes that one even if a later purchase
// has put another in the field. Closing it, applying the changes and redrawing the panel are
// separate steps, and only the last needs the panel.
JsonCallback FarmContent::BuyFarmTool_Complete()
{
    return JsonCallback::Unowned(
        [panel = Weak<FarmContent>(this), loading = Weak<LoadingWindow>(_loadingWindow)](const Value& reply) {
            // A block that cannot be read goes to the failure step, which takes the loading window off, before
            // anything has changed.
            ReplyChanges changes = ToolsOf(reply);
            changes.Rewards().Stats();
            if (loading)
                WindowManager::Instance().RemoveWindow(*loading);
            // Must come before the total is read below, which would otherwise still be the one
            // from before the purchase.
            changes.Apply();
            if (!panel || panel->_isRemoved)
                return;
            panel->_totalProductionAmount = FarmManager::Instance().TotalProductionAmount();
            panel->ShowProduction();
            panel->Rebuild();
        });
}

// Captures the loading window and not the panel, so it also works once the panel has gone; with
// the window gone too, only the report is left to make.
FailureCallback FarmContent::BuyFarmToolFailed() const
{
    return FailureCallback::Unowned([loading = Weak<LoadingWindow>(_loadingWindow)](const std::string& error) {
        if (loading)
            WindowManager::Instance().RemoveWindow(*loading);
        ReportError("", error);
    });
}

// Matches the countdown object itself, not its id, so a late event from an earlier gallery finds
// nothing even when a new countdown runs for the same tool. Callers must test for end(), and the
// iterator holds only until the list changes.
std::vector<FarmContent::ActiveCooldown>::iterator FarmContent::CooldownOf(const Event& event)
{
    const auto* countdown = &event.Target<CountDownDateTimer>();
    return std::find_if(_activeCooldownDic.begin(), _activeCooldownDic.end(),
                        [&](const ActiveCooldown& cooldown) { return cooldown.countdown == countdown; });
}

void FarmContent::CooldownTime_Changed(Event& event)
{
    const auto cooldown = CooldownOf(event);
    if (cooldown != _activeCooldownDic.end())
        TimeFields::Show(TimeHolder(*cooldown->overlay), cooldown->countdown->Time());
}

/// The overlay stands at zero, and its entry stays, until the reply builds the cards again.
void FarmContent::Cooldown_Done(Event& event)
{
    const auto cooldown = CooldownOf(event);
    if (cooldown == _activeCooldownDic.end())
        return;
    CountDownDateTimer& countdown = *cooldown->countdown;
    // Both listeners come off, so that one countdown sends at most one request.
    countdown.RemoveListener(Events::CHANGE, {this, &FarmContent::CooldownTime_Changed});
    countdown.RemoveListener(Events::COMPLETE, {this, &FarmContent::Cooldown_Done});
    // No loading window goes up, so the other cards can still be used while this is out. After a
    // failure the error is reported, and the overlay stays until another reply builds the cards
    // again.
    DataBaseManager::Instance().UrlRequestJSON(
        LinkNames::UPDATE_FARM_TOOLS_COOLDOWNS, ToolPayload(countdown.ID()), FarmToolCooldowns_Complete(),
        FailureCallback::Unowned([](const std::string& error) { ReportError("FarmToolCooldowns_Failed: ", error); }));
}

JsonCallback FarmContent::FarmToolCooldowns_Complete()
{
    // Only a panel that is still shown builds its cards and countdowns again.
    return JsonCallback::Unowned([panel = Weak<FarmContent>(this)](const Value& reply) {
        // The farm's list is replaced whatever became of the panel, and before the rebuild, which
        // reads it. Tools that still have time left then get fresh countdowns.
        ToolsOf(reply).Apply();
        if (panel && !panel->_isRemoved)
            panel->Rebuild();
    });
}

} // namespace BosswickCom
