/*
 * Shows a gallery of friends to pick from beside a list of items, and mails the gift to those
 * picked. Building the item rows also selects the gift, while clicks on friend cards fill the
 * picks; the send button needs both. Sending opens a loading window first and then makes the reply
 * callbacks, which hold weak references and copies, so that they can still run once this window
 * has gone. Either reply rebuilds the friends gallery, clears the picks and closes the loading
 * window; only success also notifies the receivers.
 */
#include "game/Windows/SendItemsWindow.h"

#include "engine/Facebook/FBMethods.h"
#include "engine/Facebook/FBMobileMethods.h"
#include "engine/Facebook/FBUserInfo.h"
#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/System/DeviceType.h"
#include "game/Audio/AudioConstants.h"
#include "game/Content/CardParts.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/CatsManager.h"
#include "game/Managers/FriendsIds.h"
#include "game/Managers/MailManager.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Numbers.h"
#include "platform/Data/Utf8.h"

#include <algorithm>

namespace BosswickCom {
namespace {

/// The one gift that the window sends.
constexpr std::string_view GIFT_ID = "1";
constexpr std::string_view REQUEST_TITLE = "PurrweedBosswick";

constexpr std::uint32_t FRIEND_ROWS = 2;
constexpr std::uint32_t FRIEND_COLUMNS = 2;
constexpr std::uint32_t FRIEND_SPACING = 10;
constexpr double CARD_WIDTH = 230;
constexpr double CARD_HEIGHT = 170;
constexpr double PICTURE_SIZE = 100;
constexpr double PAGER_GAP = 14;

constexpr std::uint32_t ITEM_ROWS = 4;
constexpr std::uint32_t ITEM_SPACING = 10;
constexpr double ROW_HEIGHT = 100;
/// What a row leaves of the width of the item area.
constexpr double ROW_INSET = 10;
constexpr double MARGIN = 10;
constexpr Point POTION_BOX{60, 50};
constexpr double POTION_SIZE = 50;
constexpr double ITEM_MARK_SIZE = 50;

/// A friend's mark covers the middle of the card.
constexpr Rect FRIEND_MARK{(CARD_WIDTH - PICTURE_SIZE) / 2, (CARD_HEIGHT - PICTURE_SIZE) / 2, PICTURE_SIZE,
                           PICTURE_SIZE};

// The position is in the units of the object's parent, and the size stretches the object to fit,
// whatever its own proportions.
void SetPlace(DisplayObject& object, const Rect& place)
{
    object.SetPosition(place.x, place.y);
    object.SetSize(place.width, place.height);
}

/// Where a part of a stretched clip ends, in the units of the clip's parent.
double BottomOf(Clip& clip, std::string_view part)
{
    // The part's bounds are in the clip's own units, so they are scaled before the clip's offset
    // is added: a clip at 0, stretched by 1.5, with a part that ends at 30 gives 45. Call it after
    // the clip has its final size, or the scale is still the old one.
    return clip.Y() + clip.Child(part).Bounds().Bottom() * clip.ScaleY();
}

/// What the friends read: "Tom Tabby sent you Sip of Milk".
std::string RequestMessage(const std::string& itemId)
{
    // An unknown player or an item missing from the catalogue leaves its part of the sentence
    // empty instead of failing.
    const Ref<FBUser>& player = FBUserInfo::User();
    const Ref<MailableItem> item = MailManager::Instance().GetMailableItem(itemId);
    return (player ? player->Name() : "") + " sent you " + (item ? Text(item->ItemNameID()).Text() : "");
}

} // namespace

SendItemsWindow::SendItemsWindow()
    : _panel(AddPanel("SendItemsScreen")),
      _picks(_panel->Field("selectedAmtTF"), Strings::SEND_TEXT, MAX_SENDABLE_ITEMS)
{
    SetLabel(_panel->Child("squadNameHolder").Field("tf"), Text(Strings::SQUAD_MEMBERS_TEXT));
    SetupFriendsGallery();

    Sprite& send = _panel->Child("sendBtn");
    TextField& sendText = send.Field("tf");
    SetLabel(sendText, Text(Strings::SEND_TEXT));
    FitInBox(sendText);
    send.SetOnePiece(true);
    send.SetHandCursor(true);
    send.OnClick({this, &SendItemsWindow::Senditems_Clicked});

    SetLabel(_panel->Child("itemNameHolder").Field("tf"), Text(Strings::ITEMS_TEXT));
    SetupItemsGallery();
    WireClose(_panel->Child("closeBtn"));
}

void SendItemsWindow::Remove()
{
    // The pager exists only with more than one page of friends, hence the check; both galleries
    // are there from the constructor on.
    if (_pager)
        _pager->RemoveAll();
    _friends->RemoveAll();
    _items->RemoveAll();
    _picks.Clear();
    Window::Remove();
}

void SendItemsWindow::SetupFriendsGallery()
{
    // This is a reference, so the sort reorders the manager's own list. The list is sorted
    // descending and then walked from its end, which puts the names on the pages in ascending
    // order.
    Catalogue<MailableFriend>& friends = MailManager::Instance().MailableFriendsArray();
    SortByTextDescending(friends, [](const MailableFriend& person) { return person.Name(); });
    _friends = New<ObjectGallery>(FRIEND_ROWS, FRIEND_COLUMNS, FRIEND_SPACING, FRIEND_SPACING);
    _friends->SetName("friendsGallery");
    for (auto each = friends.rbegin(); each != friends.rend(); ++each)
        _friends->AddItem((*each)->ID(), *FriendCard(**each));
    _friends->CreateGallery({this, &SendItemsWindow::Friend_Clicked}, {this, &SendItemsWindow::Friend_Over},
                            {this, &SendItemsWindow::Friend_Out});
    _panel->AddChild(*_friends);
    CenterIn(*_friends, _panel->Child("friendsBoard").Bounds());

    // One page holds 2 x 2 = 4 cards: four friends get no pager, the fifth brings it in.
    if (_friends->Length() > std::size_t{FRIEND_ROWS} * FRIEND_COLUMNS) {
        _pager = _panel->AddChild(New<Pager>(*_friends));
        _pager->PlaceUnder(*_friends, PAGER_GAP);
    }
}

// Replaces the gallery with a fresh one, so the marks and glows of the last choice go away with
// the old cards. It leaves the picks alone; the callers clear those themselves.
void SendItemsWindow::ResetFriendsGallery()
{
    // The member must be emptied here, because SetupFriendsGallery sets it only when there is more
    // than one page. Otherwise a list that has shrunk to four friends would keep the old pager,
    // which turns a gallery no longer shown.
    if (const Ref<Pager> pager = std::exchange(_pager, nullptr)) {
        pager->RemoveAll();
        pager->RemoveFromParent();
    }
    _friends->RemoveAll();
    _friends->RemoveFromParent();
    SetupFriendsGallery();
}

Ref<Sprite> SendItemsWindow::FriendCard(const MailableFriend& friendRow)
{
    auto card = New<Sprite>();
    const Ref<Clip> frame = card->AddChild(Clip::Create("SquareFrame"));
    frame->SetSize(CARD_WIDTH, CARD_HEIGHT);
    TextField& name = frame->Child("nameFrame").Field("nameTF");
    // The format's own text serves only to set the style; the friend's name replaces it before the
    // text is fitted.
    SetLabel(name, Text(Strings::NAME_FORMAT));
    name.SetText(friendRow.Name());
    FitInBox(name);

    // Measured after the frame has been resized. The picture is centred in what is left below the
    // name: with a name frame that ends at 40, x is (230 - 100) / 2 = 65 and y is 40 + (170 - 40 -
    // 100) / 2 = 55.
    const double top = BottomOf(*frame, "nameFrame");
    const Rect picture{(CARD_WIDTH - PICTURE_SIZE) / 2, top + (CARD_HEIGHT - top - PICTURE_SIZE) / 2, PICTURE_SIZE,
                       PICTURE_SIZE};
    SetPlace(*card->AddChild(Clip::Create("ItemBackground")), picture);
    // A cat that the catalogue lacks leaves the backdrop empty.
    if (const Ref<Bitmap> cat = CatsManager::Instance().GetImage(friendRow.CatID()))
        SetPlace(*card->AddChild(cat), picture);

    card->SetOnePiece(true);
    card->SetHandCursor(true);
    return card;
}

void SendItemsWindow::SetupItemsGallery()
{
    Catalogue<MailableItem>& items = MailManager::Instance().MailItemsArray();
    // As with the friends, a descending sort in the manager's list and a backward walk give
    // ascending ids.
    SortByTextDescending(items, [](const MailableItem& item) { return item.ItemID(); });
    const Rect area = _panel->Child("itemsBoard").Bounds();
    _items = New<ObjectGallery>(ITEM_ROWS, 1, 0, ITEM_SPACING);
    _items->SetName("itemsGallery");
    for (auto each = items.rbegin(); each != items.rend(); ++each)
        _items->AddItem((*each)->ItemID(), *ItemRow(**each, area.width - ROW_INSET));
    // No listeners are passed, unlike for the friends: the player doesn't choose an item, since
    // ItemRow selects the gift.
    _items->CreateGallery();
    _panel->AddChild(*_items);
    CenterIn(*_items, area);
}

Ref<Sprite> SendItemsWindow::ItemRow(const MailableItem& item, double width)
{
    auto row = New<Sprite>();
    const Ref<Clip> holder = row->AddChild(Clip::Create("RewardsItemHolder"));
    holder->SetSize(width, ROW_HEIGHT);
    TextField& name = holder->Child("nameHolder").Field("tf");
    SetLabel(name, Text(item.ItemNameID()));
    FitInBox(name);

    // The box is centred in the room under the name: with a name that ends at 40, its y is 40 +
    // (100 - 40 - 50) / 2 = 45.
    const double top = BottomOf(*holder, "nameHolder");
    // An item type without an image gets neither the box nor the stamina line, which is placed by
    // the box.
    if (const Ref<Sprite> potion = MailManager::GetImage(item.ItemType())) {
        const Ref<Clip> box = row->AddChild(Clip::Create("ItemBackground"));
        SetPlace(*box, {MARGIN, top + (ROW_HEIGHT - top - POTION_BOX.y) / 2, POTION_BOX.x, POTION_BOX.y});
        row->AddChild(potion)->SetSize(POTION_SIZE, POTION_SIZE);
        CenterIn(*potion, box->Bounds());
        const Ref<TextField> stamina =
            row->AddChild(CardParts::Label(Text(Strings::STATEXT).Plus(" " + NumberToText(item.ItemAmount()))));
        stamina->SetPosition(box->X() + box->Width() + MARGIN, box->Y() + (box->Height() - stamina->Height()) / 2);
    }
    // Besides marking the row, this is the one place that sets the selected item. If the catalogue
    // lacks the gift, the selection stays empty and the send button does nothing.
    if (item.ItemID() == GIFT_ID) {
        const Ref<Clip> mark = row->AddChild(Clip::Create("CheckInMark"));
        SetPlace(*mark, {width - ITEM_MARK_SIZE - MARGIN, 0, ITEM_MARK_SIZE, ITEM_MARK_SIZE});
        GlowGreen(*row);
        _selectedItem = item.ItemID();
    }
    row->IgnorePointer();
    return row;
}

void SendItemsWindow::Friend_Clicked(GalleryItem& item)
{
    _picks.Pick(*_friends, item, FRIEND_MARK);
}

void SendItemsWindow::Friend_Over(GalleryItem& item)
{
    GlowGreen(item.DisObject());
}

void SendItemsWindow::Friend_Out(GalleryItem& item)
{
    // A chosen card, hooked again by a turn of the pages, keeps the glow of its choice.
    if (!_picks.IsPicked(item.ID()))
        StopGlowing(item.DisObject());
}

void SendItemsWindow::Senditems_Clicked()
{
    // MailSent_Complete reads the selected item without a check of its own and relies on this one.
    if (_picks.Ids().empty() || !_selectedItem)
        return;
    AudioManager::Instance().playSoundFX(AudioConstants::BUTTON_CLICK);
    const BosswickAccount& account = *AccountManager::Instance().Account();
    const Record payload{{"id", account.ID()},
                         {"receiver_ids", _picks.Joined()},
                         {"friendsIds", FriendsIds()},
                         {"item_id", *_selectedItem},
                         {"token", account.Token()}};
    // Must come before the two callbacks are made: each copies the weak reference at that moment,
    // and made earlier it would not know this loading window and would leave it open.
    _loading = LoadingWindow::Open();
    MailManager::Instance().SendMail(payload, MailSent_Complete(), MailSent_Failed());
}

Callback<> SendItemsWindow::MailSent_Complete()
{
    // The receivers and the item's id are copied, not read from the window when the reply comes:
    // by then the window may have gone, or its picks may have changed.
    return Callback<>::Unowned([window = Weak<SendItemsWindow>(this), loading = Weak<LoadingWindow>(_loading),
                                receivers = _picks.Ids(), itemId = *_selectedItem] {
        if (window)
            window->ResetFriendsGallery();
        NotifyReceivers(receivers, RequestMessage(itemId));
        if (window)
            window->_picks.Clear();
        if (loading)
            WindowManager::Instance().RemoveWindow(*loading);
    });
}

Callback<> SendItemsWindow::MailSent_Failed()
{
    // A failure also drops the picks, so the player has to choose the friends again before another
    // try. Nobody is notified.
    return Callback<>::Unowned([window = Weak<SendItemsWindow>(this), loading = Weak<LoadingWindow>(_loading)] {
        if (window) {
            window->ResetFriendsGallery();
            window->_picks.Clear();
        }
        if (loading)
            WindowManager::Instance().RemoveWindow(*loading);
    });
}

/// The server has the gift already: a notice that cannot open is dropped, and said to nobody.
void SendItemsWindow::NotifyReceivers(const std::vector<std::string>& ids, const std::string& message)
{
    try {
        if (DeviceType::isMobile())
            SendGameRequestMobile(ids, message);
        else
            SendGameRequestWeb(ids, message);
    } catch (const std::exception&) {
    }
}

void SendItemsWindow::SendGameRequestWeb(const std::vector<std::string>& ids, const std::string& message)
{
    FBMethods::SendRequests(ids, std::string(REQUEST_TITLE), message);
}

void SendItemsWindow::SendGameRequestMobile(const std::vector<std::string>& ids, const std::string& message)
{
    FBMobileMethods::SendRequests(ids, std::string(REQUEST_TITLE), message);
}

} // namespace BosswickCom
