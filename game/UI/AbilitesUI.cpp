/*
 * Lays out a picture for each ability and turns the unlocked ones into buttons. A click starts a
 * cooldown on each free button and then hands the chosen ability to the callback given at
 * construction. Each running cooldown is one record in _activeCDArray that ties an ability's id to
 * its overlay and timer; the timer's events find their record there to update the text or to end
 * it. StopAll ends the timers and listeners, while RemoveAll only empties the display.
 */
#include "game/UI/AbilitesUI.h"

#include "engine/Helpers/FilterHelper.h"
#include "engine/Helpers/StringHelper.h"
#include "engine/Helpers/TextFieldHelper.h"
#include "game/Managers/AbilitiesManager.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/BattleManager.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"

#include <algorithm>

namespace BosswickCom {
namespace {

constexpr double FIRST_X = 10;
constexpr double BUTTON_Y = 10;
constexpr double GAP = 7;
// In milliseconds: 8000 is the 8 seconds shown on the overlay.
constexpr Millis SHARED_COOLDOWN = 8000;
constexpr double OVERLAY_ALPHA = 0.8;
constexpr double COUNTDOWN_SIZE = 24;

std::uint32_t PlayerLevel()
{
    return AccountManager::Instance().Account()->Stats().Level();
}

/// The catalogue keeps only abilities with a button, whose ids are numbers.
std::uint32_t Number(const Ability& ability)
{
    // std::stoul throws on an id that does not begin with a number, so such an id must not get
    // into the catalogue.
    return static_cast<std::uint32_t>(std::stoul(ability.ID()));
}

/// In the order of their ids, "1" first, however the catalogue came.
std::vector<Ref<Ability>> AbilitiesInOrder()
{
    const Catalogue<Ability>& catalogue = AbilitiesManager::Instance().Abilities();
    std::vector<Ref<Ability>> abilities(catalogue.begin(), catalogue.end());
    // Compared as numbers, since as text "10" would come before "2".
    std::sort(abilities.begin(), abilities.end(),
              [](const Ref<Ability>& a, const Ref<Ability>& b) { return Number(*a) < Number(*b); });
    return abilities;
}

/// Whether the player may choose an ability now.
bool PlayerMayAct()
{
    const BattleManager& battle = BattleManager::Instance();
    const Ref<BattleMember>& player = battle.Attacker();
    // Also refuses while an earlier choice is still pending, so one click cannot replace another
    // before it has been carried out.
    return player && !player->IsDead() && !player->ActiveAbility() && !battle.AllDefendesDead();
}

} // namespace

AbilitesUI::AbilitesUI(Clicked callback)
    : _btn_Callback(std::move(callback)), _abilitiesMcUI(AddChild(Clip::Create("AbilitiesMcUI")))
{
    double x = FIRST_X;
    for (const Ref<Ability>& ability : AbilitiesInOrder()) {
        const Ref<Sprite> picture = AbilitiesManager::GetSprite(Number(*ability));
        _abilitiesMcUI->AddChild(*picture);
        picture->SetPosition(x, BUTTON_Y);
        // Each picture moves the next by its own width: with pictures 60 wide, they start at 10,
        // 77 and 144. Locked ones take their space as well, so the positions do not depend on the
        // level.
        x += picture->Width() + GAP;
        // The level that unlocks an ability already counts. This is decided once, as the bar is
        // built; a level gained later does not turn a lock into a button.
        if (PlayerLevel() >= ability->LevelUnlocked())
            _abilityBtnsArray.push_back(_abilitiesMcUI->AddChild(New<SpriteAsButton>(
                *picture, Listener(this, &AbilitesUI::Ability_Clicked), Listener(this, &AbilitesUI::Ability_Over),
                Listener(this, &AbilitesUI::Ability_Out), ability->ID())));
        else
            AddLock(*picture, ability->LevelUnlocked());
    }
}

void AbilitesUI::AddLock(const Sprite& picture, std::uint32_t level)
{
    // Lock and label are siblings of the picture and not its children, so they are placed by its
    // bounds in the shared parent.
    const Rect area = picture.Bounds();
    const Ref<Clip> lock = _abilitiesMcUI->AddChild(Clip::Create("Lock"));
    lock->SetSize(area.width, area.height);
    lock->SetPosition(area.x, area.y);

    const Ref<TextField> label = _abilitiesMcUI->AddChild(New<TextField>());
    label->SetAutoSize(AutoSize::Center);
    SetLabel(*label, Text(Strings::LVLTEXT).Plus(" " + std::to_string(level)));
    label->SetTakesPointer(false);
    FilterHelper::glowFilter(label, "006600", 1, 8, 8);
    // Fitting needs the text in place, and centring needs the final width, so these steps keep
    // their order.
    TextFieldHelper::FitTextWidth(*label, area.width);
    CenterIn(*label, area);
}

void AbilitesUI::Ability_Over(Event& event)
{
    FilterHelper::glowFilter(event.CurrentTarget<SpriteAsButton>(), "ff9900");
}

void AbilitesUI::Ability_Out(Event& event)
{
    event.CurrentTarget<SpriteAsButton>().SetFilters({});
}

/// The chosen ability waits for its own cooldown, and every other one that is free for the shared one.
void AbilitesUI::Ability_Clicked(Event& event)
{
    if (!PlayerMayAct())
        return;
    // Copied, because the loop below compares it with each button's id.
    const std::string id = event.CurrentTarget<SpriteAsButton>().ID();
    const Date now = Date::Now();
    const TextFormat style = Text(Strings::TIME_FORMAT).Sized(COUNTDOWN_SIZE).Format();
    Ref<Ability> chosen;
    for (const Ref<SpriteAsButton>& button : _abilityBtnsArray) {
        const Ref<Ability> ability = AbilitiesManager::Instance().GetAbility(button->ID());
        if (button->ID() == id) {
            const std::uint32_t seconds = ability->Cooldown_Secs();
            // An ability of 30 seconds ends at now plus 30000 ms and starts with the text "30".
            StartCooldown(*button, now, now + Millis(seconds) * 1000, std::to_string(seconds), style);
            chosen = ability;
        } else if (!HasCooldown(button->ID())) {
            // A button that is still cooling down is left alone, whichever end is later: one with
            // 2 seconds left is not extended to 8.
            StartCooldown(*button, now, now + SHARED_COOLDOWN, StringHelper::TwoDigits(SHARED_COOLDOWN / 1000), style);
            ability->CooldownDate(now + SHARED_COOLDOWN);
        }
    }
    // Called after the loop, so all the cooldowns are on record before the fight acts on the
    // choice; should that lead to StopAll, it finds every one of them.
    if (chosen)
        _btn_Callback(chosen);
}

bool AbilitesUI::HasCooldown(const std::string& id) const
{
    return std::any_of(_activeCDArray.begin(), _activeCDArray.end(),
                       [&](const Ref<ActiveCooldowns>& cooldown) { return cooldown->ID() == id; });
}

/// The overlay lies over the button and takes its clicks until it goes.
void AbilitesUI::StartCooldown(const SpriteAsButton& button, Date now, Date end, const std::string& text,
                               const TextFormat& style)
{
    const Ref<Clip> overlay = _abilitiesMcUI->AddChild(Clip::Create("AbilityCooldown"));
    const Rect area = button.Bounds();
    overlay->SetPosition(area.x, area.y);
    overlay->SetAlpha(OVERLAY_ALPHA);
    TextField& field = overlay->Field("tf");
    field.SetFormat(style);
    field.SetEmbedsFonts(false);
    field.SetText(text);

    const Ref<CountDownDateTimer> countdown = New<CountDownDateTimer>(now, end, button.ID());
    // Both listeners are in place before the timer starts, while the record follows after it. An
    // event sent from within Start would find no record and be ignored.
    countdown->AddListener(Events::CHANGE, {this, &AbilitesUI::CooldownTime_Changed});
    countdown->AddListener(Events::COMPLETE, {this, &AbilitesUI::Cooldown_Done});
    countdown->Start();
    _activeCDArray.push_back(New<ActiveCooldowns>(button.ID(), overlay, countdown));
}

std::vector<Ref<ActiveCooldowns>>::iterator AbilitesUI::CooldownOf(const Event& event)
{
    // Matched by the timer's address rather than by ability id, so an event can only reach the
    // record that holds the very timer that sent it.
    const auto* countdown = &event.Target<CountDownDateTimer>();
    return std::find_if(_activeCDArray.begin(), _activeCDArray.end(),
                        [&](const Ref<ActiveCooldowns>& cooldown) { return cooldown->CountDownTimer() == countdown; });
}

void AbilitesUI::CooldownTime_Changed(Event& event)
{
    const auto cooldown = CooldownOf(event);
    if (cooldown != _activeCDArray.end())
        (*cooldown)->AbilityCooldownMC()->Field("tf").SetText(
            StringHelper::TwoDigits((*cooldown)->CountDownTimer()->SecondsRemaining()));
}

void AbilitesUI::Cooldown_Done(Event& event)
{
    const auto cooldown = CooldownOf(event);
    if (cooldown == _activeCDArray.end())
        return;
    // Erasing drops the array's reference and invalidates the iterator; this copy keeps the record
    // alive for EndCooldown.
    const Ref<ActiveCooldowns> ended = *cooldown;
    _activeCDArray.erase(cooldown);
    EndCooldown(*ended);
}

void AbilitesUI::EndCooldown(ActiveCooldowns& cooldown)
{
    // The listeners go first, so nothing that Stop may send comes back to this bar. The caller has
    // already taken the record out of the array.
    cooldown.CountDownTimer()->RemoveListener(Events::CHANGE, {this, &AbilitesUI::CooldownTime_Changed});
    cooldown.CountDownTimer()->RemoveListener(Events::COMPLETE, {this, &AbilitesUI::Cooldown_Done});
    cooldown.CountDownTimer()->Stop();
    cooldown.AbilityCooldownMC()->RemoveFromParent();
}

void AbilitesUI::StopAll()
{
    // Takes off the hover handlers along with the click.
    for (const Ref<SpriteAsButton>& button : _abilityBtnsArray)
        button->RemoveAllListeners();
    AbilitiesManager::Instance().ResetCooldownDates();
    // The array is emptied before the first cooldown ends, so nothing called from the loop can
    // change what it walks over.
    for (const Ref<ActiveCooldowns>& cooldown : std::exchange(_activeCDArray, {}))
        EndCooldown(*cooldown);
}

void AbilitesUI::RemoveAll()
{
    // Leaves the timers running; ending them is the part of StopAll.
    _abilitiesMcUI->RemoveChildren();
    RemoveChildren();
}

} // namespace BosswickCom
