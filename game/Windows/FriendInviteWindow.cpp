#include "game/Windows/FriendInviteWindow.h"

#include "engine/DisplayObjects/SpriteAsButton.h"
#include "engine/Facebook/FBMethods.h"
#include "engine/Facebook/FBMobileMethods.h"
#include "engine/Facebook/FBUserInfo.h"
#include "engine/Helpers/TextFieldHelper.h"
#include "engine/Managers/DataBaseManager/DataBaseManager.h"
#include "engine/System/DeviceType.h"
#include "game/LinkNames/LinkNames.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/DailyRewardsManager.h"
#include "game/Managers/GameManager.h"
#include "game/Objects/Reply.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Utf8.h"

#include <algorithm>

namespace BosswickCom {
namespace {

constexpr std::uint32_t ROWS = 4;
constexpr std::uint32_t COLUMNS = 3;
constexpr std::uint32_t SPACING = 35;
constexpr std::size_t FRIENDS_A_PAGE = std::size_t{ROWS} * COLUMNS;
constexpr Point ENTRY{250, 60};
/// Around the picture, and right of the name.
constexpr double INSET = 5;
constexpr double MARK_WIDTH = 50;
/// What the title ribbon takes of the board's top, and the room between the grid and the pager.
constexpr double TITLE_ROOM = 54;
constexpr double PAGER_GAP = 12;

constexpr const char* DIALOG_TITLE = "Purrweed Bosswick";
constexpr const char* DIALOG_MESSAGE = "Come play Purrweed Bosswick with me and join my squad";

/// The place of a full page of entries.
constexpr Point GRID{COLUMNS * ENTRY.x + (COLUMNS - 1) * SPACING, ROWS* ENTRY.y + (ROWS - 1) * SPACING};

} // namespace

FriendInviteWindow::FriendInviteWindow()
    : _panel(AddPanel("FriendInviteScreen")), _picks(_panel->Field("selectedAmtTF"), Strings::INVITE_TEXT, MAX_INVITES)
{
    SetTitle(*_panel, Text(Strings::INVITE_TEXT));
    Sprite& invite = _panel->Child("inviteBtn");
    SetLabel(invite.Field("tf"), Text(Strings::INVITE_TEXT));
    _panel->AddChild(New<SpriteAsButton>(invite, DeviceType::isMobile()
                                                     ? Listener{this, &FriendInviteWindow::InviteFriendsMobile_Clicked}
                                                     : Listener{this, &FriendInviteWindow::InviteFriends_Clicked}));
    SetupGallery(1);
    WireClose(_panel->Child("closeBtn"));
}

void FriendInviteWindow::Remove()
{
    _gallery->RemoveAll();
    if (_pager)
        _pager->RemoveAll();
    _picks.Clear();
    Window::Remove();
}

void FriendInviteWindow::SetupGallery(std::uint32_t startPage)
{
    // Descending, so that adding from the last gives the gallery in ascending order. Equal names keep their order in
    // the shared list, so that a rebuild shows them as before.
    FBUserInfo::Users& friends = FBUserInfo::Non_App_Friends();
    SortByTextDescending(friends, [](const FBUser& person) { return person.Name(); });
    _gallery = New<ObjectGallery>(ROWS, COLUMNS, SPACING, SPACING);
    for (auto person = friends.rbegin(); person != friends.rend(); ++person)
        _gallery->AddItem((*person)->ID(), *FriendEntry(**person));
    _gallery->CreateGallery({this, &FriendInviteWindow::Friend_Clicked}, {this, &FriendInviteWindow::Friend_Over},
                            {this, &FriendInviteWindow::Friend_Out}, startPage);

    const Rect board = _panel->Child("board").Bounds();
    const Rect grid{board.x + (board.width - GRID.x) / 2, board.y + TITLE_ROOM, GRID.x, GRID.y};
    _panel->AddChild(_gallery)->SetPosition(grid.x, grid.y);
    if (friends.size() > FRIENDS_A_PAGE) {
        // Under the whole grid, not under the entries that show, which are fewer on the last page.
        _pager = _panel->AddChild(New<Pager>(*_gallery));
        CenterX(*_pager, grid.x, grid.width);
        _pager->SetY(_pager->Y() + grid.Bottom() + PAGER_GAP - _pager->Bounds().y);
    }
}

Ref<Sprite> FriendInviteWindow::FriendEntry(const FBUser& person)
{
    auto entry = New<Sprite>();
    entry->AddChild(Clip::Create("WindowItemHolder"))->SetSize(ENTRY.x, ENTRY.y);
    // A friend whose picture never came has none, and the name takes the whole entry.
    Rect picture{INSET, INSET, 0, 0};
    if (const Ref<Sprite>& image = person.ProfileImage()) {
        entry->AddChild(image)->SetPosition(INSET, INSET);
        picture = image->BoundsIn(*entry);
    }

    const Ref<TextField> name = entry->AddChild(New<TextField>());
    SetLabel(*name, Text(Strings::NAME_FORMAT));
    name->SetText(person.Name());
    name->SetAutoSize(AutoSize::Left);
    TextFieldHelper::FitTextWidth(*name, ENTRY.x - picture.width - 2 * INSET - 2 * TextField::PADDING);
    // Centred on the picture once it has a height; at the top while it has none.
    const double y = picture.height > 0 ? picture.y + (picture.height - name->Height()) / 2 : picture.y;
    name->SetPosition(picture.Right(), y);

    entry->SetOnePiece(true);
    entry->SetHandCursor(true);
    return entry;
}

void FriendInviteWindow::ResetGallery()
{
    _picks.Clear();
    const std::uint32_t page = _pager ? _pager->ShownPage() : 1;
    _gallery->RemoveAll();
    _panel->RemoveChild(*_gallery);
    if (const Ref<Pager> pager = std::exchange(_pager, nullptr)) {
        pager->RemoveAll();
        _panel->RemoveChild(*pager);
    }
    SetupGallery(page);
}

void FriendInviteWindow::Friend_Clicked(GalleryItem& item)
{
    _picks.Pick(*_gallery, item, {0, 0, MARK_WIDTH, item.DisObject().Height()});
}

void FriendInviteWindow::Friend_Over(GalleryItem& item)
{
    GlowGreen(item.DisObject());
}

void FriendInviteWindow::Friend_Out(GalleryItem& item)
{
    // A chosen entry, hooked again by a turn of the pages, keeps the glow of its choice.
    if (!_picks.IsPicked(item.ID()))
        StopGlowing(item.DisObject());
}

void FriendInviteWindow::InviteFriends_Clicked()
{
    if (!_picks.Ids().empty())
        FBMethods::InviteFriends(_picks.Ids(), DIALOG_TITLE, DIALOG_MESSAGE, std::nullopt, InvitedFirend());
}

void FriendInviteWindow::InviteFriendsMobile_Clicked()
{
    if (!_picks.Ids().empty())
        FBMobileMethods::InviteFriends(_picks.Ids(), DIALOG_TITLE, DIALOG_MESSAGE, std::nullopt, InvitedFirend());
}

RecipientsCallback FriendInviteWindow::InvitedFirend()
{
    return RecipientsCallback::Unowned(
        [window = Weak<FriendInviteWindow>(this)](const std::vector<std::string>& ids) { InvitedFirend(window, ids); });
}

void FriendInviteWindow::InvitedFirend(const Weak<FriendInviteWindow>& window, const std::vector<std::string>& ids)
{
    // A cancelled dialog asked nobody, and the choice stays.
    if (ids.empty())
        return;
    Ref<LoadingWindow> loading;
    if (window) {
        for (const std::string& id : ids)
            window->_gallery->RemoveGalleryItem(id);
        loading = LoadingWindow::Open();
    }
    const BosswickAccount& account = *AccountManager::Instance().Account();
    DataBaseManager::Instance().UrlRequestJSON(
        LinkNames::INVITED_FRIENDS,
        {{"id", account.ID()}, {"friendCount", static_cast<double>(ids.size())}, {"token", account.Token()}},
        InvitedFriends_Complete(window, loading), InvitedFriends_Failed(window, loading));
}

JsonCallback FriendInviteWindow::InvitedFriends_Complete(const Weak<FriendInviteWindow>& window,
                                                         const Weak<LoadingWindow>& loading)
{
    return JsonCallback::Unowned([window, loading](const Value& reply) {
        // Rows that cannot be read raise here, and so end as a failure, which rebuilds all the same.
        if (Reply::Holds(reply, "DailyRewards"))
            DailyRewardsManager::Instance().ResetRewards(reply["DailyRewards"]);
        if (window)
            window->ResetGallery();
        if (loading)
            WindowManager::Instance().RemoveWindow(*loading);
    });
}

FailureCallback FriendInviteWindow::InvitedFriends_Failed(const Weak<FriendInviteWindow>& window,
                                                          const Weak<LoadingWindow>& loading)
{
    return FailureCallback::Unowned([window, loading](const std::string& error) {
        ReportError("FreindsInviteWindow.InvitedFriends_Failed: ", error);
        if (window)
            window->ResetGallery();
        if (loading)
            WindowManager::Instance().RemoveWindow(*loading);
    });
}

} // namespace BosswickCom
