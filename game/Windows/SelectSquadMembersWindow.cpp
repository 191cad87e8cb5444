#include "game/Windows/SelectSquadMembersWindow.h"

#include "engine/Managers/DataBaseManager/DataBaseManager.h"
#include "engine/Managers/EventManager/EventManager.h"
#include "game/Content/CardParts.h"
#include "game/LinkNames/LinkNames.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/FriendsIds.h"
#include "game/Managers/GameManager.h"
#include "game/Managers/ReplyChanges.h"
#include "game/Managers/SquadMembersManager.h"
#include "game/Strings/Strings.h"
#include "game/UI/CardLock.h"
#include "game/UI/Look.h"
#include "game/UI/TutorialManager.h"
#include "game/UI/UserInterface.h"
#include "game/Windows/FriendInviteWindow.h"
#include "game/Windows/HelpWindow.h"
#include "game/Windows/NoticeWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace BosswickCom {
namespace {

constexpr double TITLE_SIZE = 34;
constexpr std::uint32_t ROWS = 2;
constexpr std::uint32_t COLUMNS = 2;
/// What the title ribbon takes of the board's top.
constexpr double TITLE_ROOM = 44;
constexpr double PAGER_GAP = 8;

constexpr double PICTURE_SIZE = 100;
constexpr double PICTURE_X = 14;
constexpr double PICTURE_GAP = 6; ///< Between the name strip and the picture.
constexpr double STATS_GAP = 12;
constexpr double LOCKED_DETAILS_ALPHA = 0.35;
constexpr double ATK_Y = 48;
constexpr double DEF_Y = 78;
constexpr Point BUTTON_SIZE{100, 45};
constexpr double BUTTON_MARGIN = 10;
constexpr double PRICE_SIZE = 24;
constexpr Color PRICE_COLOR = 0x000000;
/// A friend this many levels above the player is out of reach.
constexpr std::uint64_t LEVEL_RANGE = 75;

const BosswickAccount& Account()
{
    return *AccountManager::Instance().Account();
}

/// A friend whose attack is no number counts as the weakest, so that the order stays a strict one.
double AttackOf(const Ref<SquadMember>& member)
{
    const double attack = member->Attack();
    return std::isnan(attack) ? -std::numeric_limits<double>::infinity() : attack;
}

/// Sorts the manager's own list, the strongest first, which is the order that every later reader finds; the cards
/// show from the weakest. Friends of equal attack keep the order in which the server sent them.
Catalogue<SquadMember> WeakestFirst(Catalogue<SquadMember>& live)
{
    std::stable_sort(live.begin(), live.end(), [](const auto& a, const auto& b) { return AttackOf(a) > AttackOf(b); });
    Catalogue<SquadMember> shown = live;
    std::stable_sort(shown.begin(), shown.end(),
                     [](const auto& a, const auto& b) { return AttackOf(a) < AttackOf(b); });
    return shown;
}

bool IsOutOfRange(const SquadMember& member)
{
    return member.Level() >= Account().Stats().Level() + LEVEL_RANGE;
}

/// The reply's squad replaces the old one, a list that it does not carry being empty, and its statistics come last.
/// A reply whose blocks cannot be read, or that tells nothing of the statistics, has not been answered: it raises
/// before anything changes.
void ApplySquad(const Value& reply)
{
    using IfMissing = ReplyChanges::IfMissing;
    SquadMembersManager& squad = SquadMembersManager::Instance();
    ReplyChanges(reply)
        .Block("SquadMembers", squad, &SquadMembersManager::ReadSquadMembers, IfMissing::ReadAsEmpty)
        .Block("Friends", squad, &SquadMembersManager::ReadSelectableSquadMembers, IfMissing::ReadAsEmpty)
        .Stats(IfMissing::Refuse)
        .Apply();
    EventManager::StaticDispatchEvent(UserInterface::RESET_SQUAD_MEMBERS);
}

void CloseIfOpen(const Weak<LoadingWindow>& loading)
{
    if (loading)
        WindowManager::Instance().RemoveWindow(*loading);
}

} // namespace

SelectSquadMembersWindow::SelectSquadMembersWindow(std::string slotId, std::uint32_t price)
    : _slotId(std::move(slotId)), _price(price), _panel(AddPanel("SelectSquadMembersScreen"))
{
    SetTitle(*_panel, Text(Strings::SQUAD_MEMBERS_TEXT).Sized(TITLE_SIZE));
    Sprite& invite = _panel->Child("inviteBtn");
    SetLabel(invite.Field("tf"), Text(Strings::INVITE_TEXT));
    _invite =
        _panel->AddChild(New<SpriteAsButton>(invite, Listener{this, &SelectSquadMembersWindow::InviteBtn_Clicked}));
    SetupGallery();
    AddListener(Events::ADDED_TO_STAGE, {this, &SelectSquadMembersWindow::TutorialStart});
    _help = _panel->AddChild(
        New<SpriteAsButton>(_panel->Child("helpBtn"), Listener{this, &SelectSquadMembersWindow::HelpBtn_Clicked}));
    WireClose(_panel->Child("closeBtn"));
}

void SelectSquadMembersWindow::Remove()
{
    RemoveListener(Events::ADDED_TO_STAGE, {this, &SelectSquadMembersWindow::TutorialStart});
    _help->RemoveAllListeners();
    _invite->RemoveAllListeners();
    if (_pager)
        _pager->RemoveAll();
    _gallery->RemoveAll();
    Window::Remove();
}

void SelectSquadMembersWindow::SetupGallery()
{
    _gallery = New<ObjectGallery>(ROWS, COLUMNS, 0, 0);
    for (const Ref<SquadMember>& member : WeakestFirst(SquadMembersManager::Instance().SelectableSquadMember()))
        _gallery->AddItem(member->ID(), *FriendCard(*member));
    _gallery->CreateGallery();

    const Rect board = _panel->Child("board").Bounds();
    _panel->AddChild(*_gallery);
    _gallery->SetY(board.y + TITLE_ROOM);
    CenterX(*_gallery, board.x, board.width);
    if (_gallery->Length() > std::size_t{ROWS} * COLUMNS) {
        _pager = _panel->AddChild(New<Pager>(*_gallery));
        _pager->PlaceUnder(*_gallery, PAGER_GAP);
    }
}

Ref<Sprite> SelectSquadMembersWindow::FriendCard(const SquadMember& member)
{
    const Ref<Clip> card = Clip::Create("SquareFrameMD");
    Sprite& strip = card->Child("nameFrame");
    TextField& name = strip.Field("nameTF");
    SetLabel(name, Text(Strings::NAME_FORMAT));
    name.SetText(member.Name());
    name.SetTakesPointer(false);
    FitInBox(name);

    const Ref<Sprite> details = card->AddChild(Details(member, strip.Height() + PICTURE_GAP));
    if (IsOutOfRange(member)) {
        // Faint enough under the lock that its label reads.
        details->SetAlpha(LOCKED_DETAILS_ALPHA);
        LockCard(*card, Text(Strings::OUT_OF_LEVEL_RANGE_TEXT));
        card->IgnorePointer();
    } else {
        AddChoice(*card, member);
    }
    return card;
}

/// The cat's picture over its backdrop, `top` down the card, with the level on its lower edge, and the fighting
/// figures beside it. A cat without a picture leaves the backdrop empty.
Ref<Sprite> SelectSquadMembersWindow::Details(const SquadMember& member, double top)
{
    auto details = New<Sprite>();
    details->IgnorePointer();
    const Ref<Clip> backdrop = details->AddChild(Clip::Create("ItemBackground"));
    backdrop->SetSize(PICTURE_SIZE, PICTURE_SIZE);
    backdrop->SetPosition(PICTURE_X, top);
    if (const Ref<Bitmap> image = member.CatImage()) {
        image->SetSize(PICTURE_SIZE, PICTURE_SIZE);
        image->SetPosition(PICTURE_X, top);
        details->AddChild(*image);
    }

    const Ref<TextField> level =
        details->AddChild(CardParts::Label(Text(Strings::LVLTEXT).Plus(" " + std::to_string(member.Level()))));
    level->SetPosition(PICTURE_X + (PICTURE_SIZE - level->Width()) / 2, top + PICTURE_SIZE - level->Height() / 2);
    const double statsX = PICTURE_X + PICTURE_SIZE + STATS_GAP;
    details->AddChild(CardParts::Label(Text(Strings::ATK_TEXT).Plus(" " + NumberToText(member.Attack()))))
        ->SetPosition(statsX, ATK_Y);
    details->AddChild(CardParts::Label(Text(Strings::DEF_TEXT).Plus(" " + NumberToText(member.Defense()))))
        ->SetPosition(statsX, DEF_Y);
    return details;
}

/// A buy button while the slot is still to be bought, else a select button, in the card's lower right corner.
void SelectSquadMembersWindow::AddChoice(Sprite& card, const SquadMember& member)
{
    Ref<Clip> button;
    Listener onClick;
    if (_price > 0) {
        button = Clip::Create("BuyBtnGoldfish");
        button->SetSize(BUTTON_SIZE.x, BUTTON_SIZE.y);
        TextField& cost = button->Field("costTF");
        TextAsset price = Text(Strings::PRICE_FORMAT).Sized(PRICE_SIZE);
        price.Format().color = PRICE_COLOR;
        // Dark on the button's light face, without a shadow.
        cost.SetFormat(price.Format());
        cost.SetText(std::to_string(_price));
        cost.SetEmbedsFonts(false);
        FitInBox(cost);
        onClick = {this, &SelectSquadMembersWindow::BuyBtn_Clicked};
    } else {
        button = CardParts::TextButton(Text(Strings::SELECT_TEXT), BUTTON_SIZE.x, BUTTON_SIZE.y);
        onClick = {this, &SelectSquadMembersWindow::SelectBtn_Clicked};
    }
    const Rect frame = card.OwnBounds();
    button->SetPosition(frame.width - BUTTON_SIZE.x - BUTTON_MARGIN, frame.height - BUTTON_SIZE.y - BUTTON_MARGIN);
    card.AddChild(*button);
    CardParts::Wire(card, *button, onClick, member.ID());
}

Payload SelectSquadMembersWindow::Choice(const std::string& memberId) const
{
    return {{"id", Account().ID()},
            {"memberId", memberId},
            {"unlockId", _slotId},
            {"friendsIds", FriendsIds()},
            {"token", Account().Token()}};
}

void SelectSquadMembersWindow::SelectBtn_Clicked(Event& event)
{
    Send(Choice(event.CurrentTarget<SpriteAsButton>().ID()));
}

/// A balance equal to the price is enough.
void SelectSquadMembersWindow::BuyBtn_Clicked(Event& event)
{
    WindowManager& windows = WindowManager::Instance();
    if (Account().Stats().Currency().GoldFish() < _price) {
        windows.CreateWindow(*New<NoticeWindow>(Text(Strings::NOT_ENOUGH_GOLDFISH_TEXT)));
        return;
    }
    windows.CreateWindow(*New<ConfirmWindow>(Text(Strings::BUY_SQUAD_MEMBER_ONFIRM_TEXT).Filled({_price}),
                                             Choice(event.CurrentTarget<SpriteAsButton>().ID()),
                                             PayloadCallback{this, &SelectSquadMembersWindow::Confirm_BuySquadMember}));
}

void SelectSquadMembersWindow::Confirm_BuySquadMember(const Payload& payload)
{
    Send(payload);
}

void SelectSquadMembersWindow::Send(const Payload& payload)
{
    _loading = LoadingWindow::Open();
    DataBaseManager::Instance().UrlRequestJSON(LinkNames::UPDATE_SQUAD_MEMBERS, payload, SquadMemberUpdate_Complete(),
                                               SquadMemberUpdate_Failed());
}

JsonCallback SelectSquadMembersWindow::SquadMemberUpdate_Complete()
{
    return JsonCallback::Unowned(
        [window = Weak<SelectSquadMembersWindow>(this), loading = _loading](const Value& reply) {
            // An error here ends in the failure, which takes the loading window off and leaves this window open.
            ApplySquad(reply);
            CloseIfOpen(loading);
            if (window)
                WindowManager::Instance().RemoveWindow(*window);
        });
}

FailureCallback SelectSquadMembersWindow::SquadMemberUpdate_Failed() const
{
    return FailureCallback::Unowned([loading = _loading](const std::string& error) {
        CloseIfOpen(loading);
        ReportError("SquadMemberUpdate_Failed: ", error);
    });
}

/// The invites come on top; this window stays as it is beneath them.
void SelectSquadMembersWindow::InviteBtn_Clicked()
{
    OpenWindow<FriendInviteWindow>();
}

void SelectSquadMembersWindow::HelpBtn_Clicked()
{
    WindowManager::Instance().CreateWindow(*New<HelpWindow>(Text(Strings::SELECT_SQUAD_MEMBER_HELP_TEXT)));
}

/// The note opens at whatever step the tutorial stands, and its button ends the tutorial.
void SelectSquadMembersWindow::TutorialStart(Event& event)
{
    event.RemoveThisListener();
    TutorialManager::Instance().ShowStep(&TutorialManager::FriendsComplete, Strings::SELECT_SQUAD_MEMBER_HELP_TEXT,
                                         Strings::OK_TEXT, &SelectSquadMembersWindow::Friends_TutorialComplete);
}

void SelectSquadMembersWindow::Friends_TutorialComplete()
{
    TutorialManager::Instance().RemoveTransparentBackground();
    AccountManager::Instance().SetTutorialComplete();
}

} // namespace BosswickCom
