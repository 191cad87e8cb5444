/*
 * Lists the received mails in pages of three rows and lets the player claim them. Rows are built
 * from the mail manager's inbox, and a claim goes to that manager under a loading window. When it
 * succeeds, ShowClaimed throws the gallery and pager away and builds them anew, which also settles
 * again which claim buttons are lit. The callbacks hold both windows weakly, so a reply may arrive
 * after either has gone.
 */
#include "game/Windows/MailWindow.h"

#include "engine/Helpers/TextFieldHelper.h"
#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/EventManager/EventManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Content/CardParts.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/CatsManager.h"
#include "game/Managers/MailManager.h"
#include "game/Strings/Strings.h"
#include "game/UI/ClaimAllButton.h"
#include "game/UI/LeftButtonsUI.h"
#include "game/UI/Look.h"
#include "game/Windows/SendItemsWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Numbers.h"

#include <algorithm>

namespace BosswickCom {
namespace {

constexpr double TITLE_SIZE = 32;
constexpr double NAME_SIZE = 42;
constexpr std::uint32_t ROWS = 3;
constexpr std::uint32_t ROW_GAP = 5;
constexpr double PAGER_GAP = 4;

// A row: the sender's name on its strip, under it the cat in its square, what came, and the claim button in the
// lower right corner.
constexpr double BOX_SIZE = 60;
constexpr double PICTURE_SIZE = 50;
constexpr double BOX_LEFT = 16;
constexpr double BOX_GAP = 6; ///< Under the name strip.
constexpr double BUTTON_RIGHT = 14;
constexpr double BUTTON_BOTTOM = 10;
constexpr double GAP = 6; ///< Between the square, the text, the item and the button.

constexpr double DIMMED_CLAIM = 0.7;
constexpr double DIMMED_CLAIM_ALL = 0.5;

// Strictly less: at full stamina, such as 20 of 20, the potions' claim buttons are dimmed.
bool IsStaminaShort()
{
    const AccountStats& stats = AccountManager::Instance().Account()->Stats();
    return stats.Stamina() < stats.MaxStamina();
}

/// In the ascending order of their item types; mails of one type in the order that the server sent them.
Catalogue<Mail> ByItemType(const Catalogue<Mail>& inbox)
{
    // Sorts a copy, so the manager's own inbox keeps its order.
    Catalogue<Mail> sorted = inbox;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Ref<Mail>& a, const Ref<Mail>& b) { return a->ItemType() < b->ItemType(); });
    return sorted;
}

/// Shrinks the text a point at a time until it fits its field across and down.
void FitWhole(TextField& field)
{
    // Fits the width first, as that alone may already make the text low enough.
    FitInBox(field);
    const double room = field.Height() - 2 * TextField::PADDING;
    // Stops at size 1 at the latest. If a text of size 12 first fits at 10, the loop sets 11, then
    // 10, and ends. A format without a size counts as 1, so the loop does not run.
    for (double size = field.Format().size.value_or(1); size > 1 && field.TextHeight() > room; --size)
        field.SetFormat({.size = size - 1});
}

/// The button's text, shrunk to its width.
void SetButtonText(Sprite& button, std::string_view key)
{
    TextField& field = button.Field("tf");
    SetLabel(field, Text(key));
    FitInBox(field);
}

} // namespace

MailWindow::MailWindow() : _panel(AddPanel("MailScreen"))
{
    SetTitle(*_panel, Text(Strings::MAIL_BTN_TEXT).Sized(TITLE_SIZE));

    Sprite& items = _panel->Child("itemsBtn");
    SetButtonText(items, Strings::ITEMS_TEXT);
    _panel->AddChild(New<SpriteAsButton>(items, Listener{this, &MailWindow::Senditems_Clicked}));

    // The second argument tells the button whether anything can be claimed at this moment;
    // ShowClaimed dims it later once nothing is left.
    _claimAll = _panel->AddChild(New<ClaimAllButton>(_panel->Child<Clip>("claimAllBtn"),
                                                     MailManager::Instance().IsMailClaimable(), DIMMED_CLAIM_ALL,
                                                     Callback<>{this, &MailWindow::ClaimAll_Clicked}));
    // With an empty inbox the gallery and pager stay null, which is why Remove and ResetMail test
    // them.
    if (!MailManager::Instance().MailArray().empty())
        SetupMail();

    WireClose(_panel->Child("closeBtn"));
}

void MailWindow::Remove()
{
    // Both are emptied before the base class takes the window away.
    if (_gallery)
        _gallery->RemoveAll();
    if (_pager)
        _pager->RemoveAll();
    Window::Remove();
}

void MailWindow::SetupMail()
{
    _gallery = New<ObjectGallery>(ROWS, 1, 0, ROW_GAP);
    const Catalogue<Mail> inbox = ByItemType(MailManager::Instance().MailArray());
    // Each row is filed under its sender's ID, the same value that its claim button carries.
    for (const Ref<Mail>& mail : inbox)
        _gallery->AddItem(mail->SenderID(), *MailRow(*mail));
    _gallery->CreateGallery();
    _panel->AddChild(*_gallery);
    CenterIn(*_gallery, _panel->Child("board").Bounds());

    // Three mails fill one page exactly and get no pager; the fourth brings it.
    if (inbox.size() > ROWS) {
        _pager = _panel->AddChild(New<Pager>(*_gallery));
        _pager->PlaceUnder(*_gallery, PAGER_GAP);
    }
}

void MailWindow::ResetMail()
{
    if (const Ref<ObjectGallery> old = std::exchange(_gallery, nullptr)) {
        old->RemoveAll();
        old->RemoveFromParent();
    }
    // The member has to be emptied here, because SetupMail sets it only when there is more than
    // one page. Going from four mails to three would otherwise leave the old pager standing.
    if (const Ref<Pager> old = std::exchange(_pager, nullptr)) {
        old->RemoveAll();
        old->RemoveFromParent();
    }
    // Runs for an empty inbox too, so after the last claim the gallery exists but has no rows.
    SetupMail();
}

Ref<Sprite> MailWindow::MailRow(const Mail& mail)
{
    const Ref<Clip> row = Clip::Create("RewardsItemHolder");
    // Measured before anything is added, so that the children cannot widen the frame from which
    // the button is placed.
    const Rect frame = row->Bounds();
    Sprite& strip = row->Child("nameHolder");
    TextField& name = strip.Field("tf");
    SetLabel(name, Text(Strings::NAME_FORMAT).Sized(NAME_SIZE));
    name.SetText(mail.SenderName());
    FitWhole(name);

    // A sender whose cat has no picture shows the empty square.
    const Ref<Clip> box = row->AddChild(Clip::Create("ItemBackground"));
    box->SetSize(BOX_SIZE, BOX_SIZE);
    box->SetPosition(BOX_LEFT, strip.Bounds().Bottom() + BOX_GAP);
    // The common centre line for the square, the text and the item.
    const double middle = box->Y() + BOX_SIZE / 2;
    if (const Ref<Bitmap> cat = CatsManager::Instance().GetImage(mail.SenderCatID())) {
        cat->SetSize(PICTURE_SIZE, PICTURE_SIZE);
        row->AddChild(*cat);
        CenterIn(*cat, box->Bounds());
    }

    const Ref<Clip> claim = Clip::Create("ButtonTextfield");
    SetButtonText(*claim, Strings::CLAIM_TEXT);
    // Built before the text because its left edge limits the text's width. In a frame 300 wide, a
    // button 80 wide goes to X 300 - 80 - 14 = 206.
    claim->SetPosition(frame.width - claim->Width() - BUTTON_RIGHT, frame.height - claim->Height() - BUTTON_BOTTOM);

    const Ref<Sprite> item = MailManager::GetImage(mail.ItemType());
    // An item picture takes 50 + 6 = 56 from the text; without one the text may use that space.
    const double itemRoom = item ? PICTURE_SIZE + GAP : 0;
    const Ref<TextField> sent =
        row->AddChild(CardParts::Label(Text(Strings::SENT_FORMAT_TEXT).Plus(" " + NumberToText(mail.ItemAmount()))));
    const double textLeft = box->X() + BOX_SIZE + GAP;
    // The text starts at 16 + 60 + 6 = 82. With the button at 206 and an item, 206 - 6 - 56 - 82 =
    // 62 remains, and 118 without the item. Fitting precedes the placing below, which uses the
    // fitted height and width.
    TextFieldHelper::FitTextWidth(*sent, claim->X() - GAP - itemRoom - textLeft);
    sent->SetPosition(textLeft, middle - sent->Height() / 2);
    if (item) {
        item->SetSize(PICTURE_SIZE, PICTURE_SIZE);
        item->SetPosition(sent->X() + sent->Width() + GAP, middle - PICTURE_SIZE / 2);
        row->AddChild(*item);
    }

    row->AddChild(*claim);
    // Only potions can be claimed from a row; other types return here before a listener is
    // attached.
    if (mail.ItemType() != MailManager::POTION_TYPE)
        return row; // Shown as it is, and deaf.
    // Stamina is checked when the row is built, not when it is clicked, so rows must be rebuilt
    // after a claim that may have filled it. At full stamina the button is dimmed and gets no
    // listener.
    if (IsStaminaShort())
        LightClaim(*CardParts::Wire(*row, *claim, Listener{this, &MailWindow::ClaimReward_CLicked}, mail.SenderID()));
    else
        DimClaim(*claim, DIMMED_CLAIM);
    return row;
}

void MailWindow::ClaimReward_CLicked(Event& event)
{
    AudioManager::Instance().playSoundFX(AudioConstants::COLLECT_FX);
    const Ref<LoadingWindow> loading = LoadingWindow::Open();
    // The ID is the sender's, given to the button when MailRow wired it.
    MailManager::Instance().ClaimMail(event.CurrentTarget<SpriteAsButton>().ID(), ClaimMail_Complete(*loading),
                                      ClaimMail_Failed(*loading));
}

void MailWindow::ClaimAll_Clicked()
{
    AudioManager::Instance().playSoundFX(AudioConstants::COLLECT_FX);
    const Ref<LoadingWindow> loading = LoadingWindow::Open();
    MailManager::Instance().ClaimAllMail(ClaimMail_Complete(*loading), ClaimMail_Failed(*loading));
}

void MailWindow::Senditems_Clicked()
{
    AudioManager::Instance().playSoundFX(AudioConstants::BUTTON_CLICK);
    OpenWindow<SendItemsWindow>();
}

Callback<> MailWindow::ClaimMail_Complete(LoadingWindow& loading)
{
    return Callback<>::Unowned([window = Weak<MailWindow>(this), loading = Weak<LoadingWindow>(&loading)] {
        // ShowClaimed sends the exclamation event itself, so the other branch is needed only when
        // the window has gone but the mark must still disappear.
        if (window)
            window->ShowClaimed();
        else if (!MailManager::Instance().IsMailClaimable())
            EventManager::StaticDispatchEvent(LeftButtonsUI::REMOVE_EXCLAMATION);
        if (loading)
            WindowManager::Instance().RemoveWindow(*loading);
    });
}

Callback<> MailWindow::ClaimMail_Failed(LoadingWindow& loading)
{
    // The manager has reported it; the inbox and its buttons stay as they were.
    return Callback<>::Unowned([loading = Weak<LoadingWindow>(&loading)] {
        if (loading)
            WindowManager::Instance().RemoveWindow(*loading);
    });
}

void MailWindow::ShowClaimed()
{
    ResetMail();
    // Asked after the manager has dealt with the claim; while claimable mail remains, the button
    // and the exclamation mark stay as they are.
    if (!MailManager::Instance().IsMailClaimable()) {
        _claimAll->Dim();
        EventManager::StaticDispatchEvent(LeftButtonsUI::REMOVE_EXCLAMATION);
    }
}

} // namespace BosswickCom
