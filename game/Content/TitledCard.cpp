/*
 * Builds a card from the top down. The constructor draws the frame and the title strip, added rows
 * go through Place, which keeps the running bottom edge, and Finish closes the card with a lock, a
 * button at a fixed height, or nothing. A card that may be locked needs its attempts row before
 * Finish, because the lock is fitted between the title and that row.
 */
#include "game/Content/TitledCard.h"

#include "engine/Helpers/TextFieldHelper.h"
#include "game/Content/CardParts.h"
#include "game/Managers/AccountManager.h"
#include "game/Strings/Strings.h"
#include "game/UI/CardLock.h"
#include "game/UI/Look.h"

#include <algorithm>

namespace BosswickCom {
namespace {

constexpr double HEIGHT = 325;
constexpr double TITLE_HEIGHT = 75;
constexpr double TITLE_MARGIN = 6;
constexpr double REWARD_ICON = 50;
constexpr double REWARD_SIZE = 20;
constexpr double ROW_MARGIN = 10;
constexpr double GO_HEIGHT = 44;
constexpr double GO_MARGIN = 10;
constexpr double LOCKED_ALPHA = 0.7;
constexpr double LOCK_MARGIN = 4;

} // namespace

TitledCard::TitledCard(double width, const TextAsset& title) : _width(width)
{
    const Ref<Clip> frame = AddChild(Clip::Create("WindowItemHolder"));
    frame->SetSize(width, HEIGHT);
    const Ref<Clip> strip = AddChild(Clip::Create("WindowNameHolder"));
    strip->SetSize(width, TITLE_HEIGHT);
    TextField& name = strip->Field("tf");
    SetLabel(name, title);
    CardParts::FitCentred(name, name.Width() - TITLE_MARGIN);
    // Both start at 75, but only `_bottom` moves on as lines are added; `_titleBottom` stays as
    // the upper limit for the lock.
    _bottom = _titleBottom = TITLE_HEIGHT;
}

void TitledCard::Place(DisplayObject& line, double gap)
{
    // A first line with gap 5 is placed at 75 + 5 = 80; if it is 20 high, the next such line
    // starts at 105.
    _bottom = CardParts::PlaceCentred(line, _width, _bottom + gap);
}

void TitledCard::AddReward(const std::string& amount, double gap)
{
    const auto row = New<Sprite>();
    const Ref<Clip> icon = row->AddChild(Clip::Create("Purrweed"));
    icon->SetSize(REWARD_ICON, REWARD_ICON);
    const Ref<TextField> label =
        row->AddChild(CardParts::Label(amount, Text(Strings::PURRWEED_AMT_FORMAT).Sized(REWARD_SIZE).Format()));
    label->SetPosition(REWARD_ICON, (REWARD_ICON - label->Height()) / 2);
    row->IgnorePointer();
    AddLine(row, gap);
}

void TitledCard::AddAttempts(std::uint32_t attempts, std::uint32_t cost, Point buttonSize, double buttonGap,
                             const Listener& onTopUp, std::string id, double gap)
{
    const auto row = New<Sprite>();
    const Ref<TextField> label =
        row->AddChild(CardParts::Label(Text(Strings::ATTEMPTS_TEXT).Plus(" " + std::to_string(attempts))));
    const Ref<Clip> button = Clip::Create("BuyBtnGoldfish");
    // Dark on the button's light face, without a shadow.
    TextField& costField = button->Field("costTF");
    costField.SetFormat(Text(Strings::FINISH_COOLDOWN_FORMAT).Format());
    costField.SetText(std::to_string(cost));
    costField.SetEmbedsFonts(false);
    // The text keeps its shape as the button is squeezed, so it must fit the width that shows.
    const Point stretch{buttonSize.x / button->Width(), buttonSize.y / button->Height()};
    CardParts::FitCentred(costField, costField.Width() * stretch.x / std::max(stretch.x, stretch.y));
    button->SetSize(buttonSize.x, buttonSize.y);
    button->SetPosition(label->Width() + buttonGap, 0);
    label->SetY((buttonSize.y - label->Height()) / 2);
    CardParts::Wire(*row, *button, onTopUp, std::move(id));
    // Shrunk before it is placed, so that centring and the running bottom use the final size. On a
    // card 200 wide, a row of 237.5 gets the scale 190 / 237.5 = 0.8.
    if (row->Width() > _width - ROW_MARGIN)
        row->SetScale(std::min(1.0, (_width - ROW_MARGIN) / row->Width()));
    AddLine(row, gap);
    _attemptsTop = row->Y();
}

bool TitledCard::Finish(const Go& go)
{
    // The lock is decided before the attempts, so a locked card without attempts still shows its
    // lock. A level equal to the required one is enough.
    if (AccountManager::Instance().Account()->Stats().Level() < go.levelUnlocked) {
        Lock(go.levelUnlocked);
        return true;
    }
    if (!go.hasAttempts)
        return false;
    const Ref<Clip> button = CardParts::TextButton(Text(Strings::GO_TEXT), go.width, GO_HEIGHT);
    // The top edge is 325 - 10 - 44 = 271, whatever rows lie above it.
    CardParts::PlaceCentred(*button, _width, HEIGHT - GO_MARGIN - GO_HEIGHT);
    const Ref<SpriteAsButton> wired = CardParts::Wire(*this, *button, go.onClick, go.id);
    if (go.pointsAt)
        CardParts::PointAt(*this, *wired);
    return false;
}

void TitledCard::Lock(std::uint32_t level)
{
    // Children from this index on are the ones that LockCard adds, and only those are centred
    // again below.
    const std::size_t before = ChildCount();
    const Ref<Clip> lock = LockCard(*this, Text(Strings::LEVEL_UNLOCKED_TEXT).Plus(" " + std::to_string(level)));
    const Rect middle{0, _titleBottom, _width, _attemptsTop - _titleBottom};
    // With the title ending at 75 and the attempts row at 200, the height is 125 and the room 117,
    // so a lock 234 high is halved.
    const double room = middle.height - 2 * LOCK_MARGIN;
    if (lock->Height() > room)
        lock->SetScale(room / lock->Height());
    for (std::size_t i = before; i < ChildCount(); ++i)
        CenterIn(ChildAt(i), middle);
    SetAlpha(LOCKED_ALPHA);
}

} // namespace BosswickCom
