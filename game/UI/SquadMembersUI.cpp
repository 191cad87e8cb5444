#include "game/UI/SquadMembersUI.h"

#include "engine/Helpers/FilterHelper.h"
#include "engine/Helpers/TextFieldHelper.h"
#include "engine/Managers/AudioManager/AudioManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/SquadMembersManager.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/Windows/SelectSquadMembersWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Clips/Clip.h"
#include "platform/Data/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace BosswickCom {
namespace {

constexpr double PLUS_SIZE = 40;

SquadMembersManager& Squad()
{
    return SquadMembersManager::Instance();
}

/// An id that is no number comes last, so that the order stays a strict one.
double NumericId(const std::string& id)
{
    const double number = TextToNumber(id);
    return std::isnan(number) ? -std::numeric_limits<double>::infinity() : number;
}

/// The highest id first, in place: the manager's own list.
template <class T>
void SortDescending(Catalogue<T>& entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Ref<T>& a, const Ref<T>& b) { return NumericId(a->ID()) > NumericId(b->ID()); });
}

/// Of two friends in one slot, the one with the lower id.
Ref<SquadMember> MemberIn(const SquadMemberUnlockInfo& slot)
{
    return FindLast(Squad().SquadMembersArray(),
                    [&](const SquadMember& member) { return std::to_string(member.UnlockID()) == slot.ID(); });
}

} // namespace

SquadMembersUI::SquadMembersUI()
{
    SortDescending(Squad().SquadMembersArray());
    Catalogue<SquadMemberUnlockInfo>& slots = Squad().UnlockInfo();
    SortDescending(slots);
    AddChild(*_row);
    double x = 0;
    for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot)
        x += AddSlot(**slot, x);
    AddTitle();
}

void SquadMembersUI::RemoveAll()
{
    RemoveChildren();
}

/// Every slot shows, whatever the player's level. The square's width.
double SquadMembersUI::AddSlot(const SquadMemberUnlockInfo& slot, double x)
{
    const Ref<Clip> square = Clip::Create("ItemBackground");
    square->SetX(x);
    std::string id = slot.ID();
    if (const Ref<SquadMember> member = MemberIn(slot)) {
        // A cat without a picture leaves the square empty.
        if (const Ref<Bitmap> image = member->CatImage()) {
            const auto picture = New<Sprite>();
            picture->AddChild(*image);
            picture->SetSize(square->Width(), square->Height());
            square->AddChild(*picture);
        }
        id = std::to_string(member->UnlockID());
    } else {
        const Ref<Clip> plus = Clip::Create("PlusButton");
        plus->SetSize(PLUS_SIZE, PLUS_SIZE);
        plus->SetPosition((square->Width() - PLUS_SIZE) / 2, (square->Height() - PLUS_SIZE) / 2);
        square->AddChild(*plus);
    }
    _row->AddChild(New<SpriteAsButton>(*square, Listener(this, &SquadMembersUI::ShowSelectScreen), nullptr, nullptr,
                                       std::move(id)));
    return square->Width();
}

/// Its middle lies on the row's top edge.
void SquadMembersUI::AddTitle()
{
    const TextAsset title = Text(Strings::SQUAD_MEMBERS_TEXT);
    const Ref<TextField> field = TextFieldHelper::CreateTextBox(title.Text(), title.Format());
    field->SetAutoSize(AutoSize::Center);
    field->SetPosition((_row->Width() - field->Width()) / 2, -field->Height() / 2);
    field->SetTakesPointer(false);
    FilterHelper::dropShadowFilter(field);
    FilterHelper::glowFilter(field, "ff0000");
    AddChild(*field);
}

/// A friend in the slot is replaced for free; an empty slot is bought for its cost.
void SquadMembersUI::ShowSelectScreen(Event& event)
{
    const std::string& slotId = event.CurrentTarget<SpriteAsButton>().ID();
    const Ref<SquadMemberUnlockInfo> slot = FindById(Squad().UnlockInfo(), slotId);
    if (!slot)
        return;
    const std::uint32_t price = MemberIn(*slot) ? 0 : slot->Cost();
    WindowManager::Instance().CreateWindow(*New<SelectSquadMembersWindow>(slotId, price));
    AudioManager::Instance().playSoundFX(AudioConstants::BUTTON_CLICK);
}

} // namespace BosswickCom
