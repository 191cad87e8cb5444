/*
 * Prepares the two sides of a fight from server replies or loaded gauntlet data, then reports the
 * outcome and applies the answer. Each set-up empties the squads first. Those that ask the server
 * also store the caller's callbacks, and their reply handlers build the fighters before calling
 * back. The ids, mode, cop and quantity recorded at set-up are read again when the results are
 * sent, so a set-up has to come before `DoBattleResults`. Fighters own clips that must be
 * destroyed explicitly, so squads are emptied through `Empty` rather than simply cleared.
 */
#include "game/Managers/BattleManager.h"

#include "game/Managers/ReplyChanges.h"

#include "engine/Helpers/TextFieldHelper.h"
#include "engine/Helpers/UtilityHelper.h"
#include "engine/Managers/LocaleManager/LocaleManager.h"
#include "game/Managers/AbilitiesManager.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/CatsManager.h"
#include "game/Managers/DailyRewardsManager.h"
#include "game/Managers/GauntletManager.h"
#include "game/Managers/NewsManager.h"
#include "game/Managers/OpponentsManager.h"
#include "game/Managers/PetsManager.h"
#include "game/Managers/RaidsManager.h"
#include "game/Managers/ScreenRequests.h"
#include "game/Managers/ServerTimeManager.h"
#include "game/Strings/Strings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace BosswickCom {
namespace {

/// Copies of the catalogue's abilities that pass, in ascending order of id.
template <class Test>
std::vector<Ref<Ability>> AbilitiesWhere(const Test& test)
{
    std::vector<Ref<Ability>> abilities;
    // Copying gives each call its own ability objects, so fighters built from separate calls do
    // not share them with each other or with the catalogue.
    for (const Ref<Ability>& ability : AbilitiesManager::Instance().Abilities())
        if (test(*ability))
            abilities.push_back(ability->Copy());
    // Ids are compared as numbers, so 9 comes before 10, where text order would reverse them. The
    // stable sort keeps catalogue order for equal ids.
    std::stable_sort(abilities.begin(), abilities.end(), [](const Ref<Ability>& a, const Ref<Ability>& b) {
        return Value(a->ID()).ToNumber() < Value(b->ID()).ToNumber();
    });
    return abilities;
}

std::vector<Ref<Ability>> AbilitiesUpTo(std::uint32_t level)
{
    // The bound is inclusive: a level 5 fighter has an ability that unlocks at 5, but not one that
    // unlocks at 6.
    return AbilitiesWhere([level](const Ability& ability) { return ability.LevelUnlocked() <= level; });
}

/// The name above a fighter's body.
Ref<TextField> NameField(std::string_view name)
{
    TextFormat format = LocaleManager::Instance().GetTextAsset(Strings::NAME_FORMAT).Format();
    format.size = 14;
    return TextFieldHelper::CreateTextBox(name, format);
}

std::string LocaleText(std::string_view key)
{
    return LocaleManager::Instance().GetTextAsset(key).Text();
}

Ref<Sprite> PortraitOfCat(std::uint32_t catId)
{
    const Ref<Bitmap> picture = CatsManager::Instance().GetImage(catId);
    // Throwing lets a guarded set-up end in its failure callback instead of fielding a fighter
    // with an empty portrait.
    if (!picture)
        throw Error("There is no picture of the cat " + std::to_string(catId) + ".");
    Ref<Sprite> portrait = New<Sprite>();
    portrait->AddChild(picture);
    return portrait;
}

/// Turns the clip to face left, in the same place.
void Mirror(const Ref<AnimatedMC>& holder)
{
    // Callers pass pet clips without checking them, so a null holder, or one with nothing to
    // display, is left alone.
    if (!holder || !holder->DisplayObj())
        return;
    DisplayObject& clip = *holder->DisplayObj();
    // A scale of -1 flips the clip about its own origin, so it then extends to the left, and
    // adding the width brings it back. A clip at x 10 that is 40 wide and drawn rightwards from
    // its origin would cover -30 to 10 after the flip; moved to x 50, it covers 10 to 50 again.
    clip.SetScaleX(-1);
    clip.SetX(clip.X() + clip.Width());
}

std::uint32_t WholeHealth(double health)
{
    // Converting a double outside the target's range is undefined in C++, so the ends are handled
    // before the cast. Negative values and NaN give 0, huge ones give the largest whole number,
    // and 99.9 gives 99. NaN needs its own test because it fails both comparisons and would
    // otherwise reach the cast.
    constexpr double LARGEST = std::numeric_limits<std::uint32_t>::max();
    return std::isnan(health) || health <= 0 ? 0
           : health >= LARGEST               ? std::numeric_limits<std::uint32_t>::max()
                                             : static_cast<std::uint32_t>(health);
}

/// The destroyed fighter keeps nothing that shows it.
void Destroy(BattleMember& fighter)
{
    // The local reference keeps the clip alive until `destroy` has returned and the fighter's own
    // reference is cleared. A fighter may have no pet clip, hence the null checks.
    if (const Ref<AnimatedMC> body = fighter.BattleMc()) {
        body->destroy();
        fighter.BattleMc(nullptr);
    }
    if (const Ref<AnimatedMC> pet = fighter.PetMc()) {
        pet->destroy();
        fighter.PetMc(nullptr);
    }
    fighter.Abilities({});
    fighter.NameTextfield(nullptr);
}

} // namespace

void BattleManager::Begin(std::string_view mode, const std::string& attackerId, Callback<> ready, Callback<> failure)
{
    _mode = mode;
    // Raised before anything else can call back, so that `EndResults` can recognise a battle begun
    // from inside a results callback.
    ++_setups;
    _attackerId = attackerId;
    RemoveAllSquadMembers();
    // The store's success callback takes a reply, but set-up callers expect no argument, so the
    // wrapper drops it. One store serves both set-ups and results.
    _callbacks.Store({this, [ready = std::move(ready)] { ready(); }}, std::move(failure));
}

template <class Call>
void BattleManager::EndResults(const Call& call)
{
    // The mode stays readable while the callback runs. If the count was 3 and the callback starts
    // a raid, it becomes 4 and the raid's new mode survives; if it is still 3, the mode is
    // cleared.
    const unsigned setups = _setups;
    call();
    if (_setups == setups)
        _mode.clear();
}

void BattleManager::AbandonFight()
{
    // The squads are left as they are; the next set-up or the destructor destroys their fighters.
    _activeCop = nullptr;
    _mode.clear();
}

void BattleManager::GetBattleData(const std::string& attackerId, const std::string& opponentId, Callback<> ready,
                                  Callback<> failure)
{
    Begin(BATTLE_MODE, attackerId, std::move(ready), std::move(failure));
    // Set before the request goes out, because the reply handler picks `_defender` by this id and
    // `DoBattleResults` sends it later.
    _defenderId = opponentId;
    // `DoBattleResults` goes by the active cop rather than by the mode to choose the cop request,
    // so a leftover cop would send this fight's results to the wrong place.
    _activeCop = nullptr;
    // The battle-data requests carry no token.
    Server().UrlRequestJSON(LinkNames::SELECT_BATTLE_DATA, {{"id", attackerId}, {"opponentId", opponentId}},
                            {this, &BattleManager::BattleData_Complete}, {this, &BattleManager::BattleData_Failed});
}

template <class Build>
bool BattleManager::BuildSquads(std::string_view label, const Value& reply, std::string_view theirList,
                                const Build& buildTheirs)
{
    // A missing list raises no error, so it needs its own flag beside the result of `Guarded`. The
    // set-up succeeds when the lists were present and nothing threw.
    bool holdsBoth = false;
    const bool isBuilt = Guarded(label, [&] {
        holdsBoth = Reply::Holds(reply, "UserBattleData") && Reply::Holds(reply, theirList);
        if (!holdsBoth)
            return;
        // Fighters join the squads one by one, so an error part-way leaves those already built in
        // place until the squads are next emptied.
        AddFighters(reply["UserBattleData"], false);
        buildTheirs();
    });
    return isBuilt && holdsBoth;
}

void BattleManager::BattleData_Complete(const Value& reply)
{
    if (BuildSquads("BattleData_Complete: ", reply, "OpponentBattleData",
                    [&] { AddFighters(reply["OpponentBattleData"], true); }))
        _callbacks.Succeed(reply);
    else
        _callbacks.Fail();
}

void BattleManager::BattleData_Failed(const std::string& error)
{
    ReportError("BattleManager.BattleData_Failed: ", error);
    _callbacks.Fail();
}

void BattleManager::GetCopBattleData(const std::string& attackerId, const Ref<Cop>& cop, std::uint32_t quantity,
                                     Callback<> ready, Callback<> failure)
{
    Begin(BATTLE_COP_MODE, attackerId, std::move(ready), std::move(failure));
    // Cops are not matched by id: `AddCops` makes the first one the main defender.
    _defenderId.clear();
    _activeCop = cop;
    // Kept from set-up until `DoBattleResults` sends it with the cop's id.
    _quantity = quantity;
    Server().UrlRequestJSON(
        LinkNames::SELECT_COP_BATTLE_DATA, {{"id", attackerId}, {"copId", std::to_string(cop->ID())}},
        {this, &BattleManager::CopBattleData_Complete}, {this, &BattleManager::CopBattleData_Failed});
}

void BattleManager::CopBattleData_Complete(const Value& reply)
{
    // A single row describes all the cops of the fight; `AddCops` repeats it as often as the row's
    // count says.
    if (BuildSquads("BattleData_Complete: ", reply, "CopBattleData",
                    [&] { AddCops(Reply::FirstRow(reply, "CopBattleData")); }))
        return _callbacks.Succeed(reply);
    // A cop who is not fought must not have the player jailed on leaving.
    _activeCop = nullptr;
    _callbacks.Fail();
}

void BattleManager::CopBattleData_Failed(const std::string& error)
{
    ReportError("BattleManager.BattleData_Failed: ", error);
    // Cleared before the callback, so that code run by the failure step already sees no active
    // cop.
    _activeCop = nullptr;
    _callbacks.Fail();
}

void BattleManager::GetRaidBattleData(const std::string& attackerId, const std::string& raidId, Callback<> ready,
                                      Callback<> failure)
{
    Begin(RAID_MODE, attackerId, std::move(ready), std::move(failure));
    RaidsManager& raids = RaidsManager::Instance();
    // The raid and its wave number are set before the request, since `AddCreatures` looks up the
    // current wave once the reply is in.
    raids.SetActiveRaid(raidId);
    raids.CurrentWave(raids.GetHighestWave(raidId));
    // Each start loads its waves afresh, so that it always ends in a callback.
    raids.RemoveAllWaves();
    Server().UrlRequestJSON(LinkNames::RAID_WAVES, {{"id", attackerId}, {"raidId", raidId}},
                            {this, &BattleManager::RaidWaves_Complete}, {this, &BattleManager::RaidWaves_Failed});
}

void BattleManager::RaidWaves_Complete(const Value& reply)
{
    if (BuildSquads("RaidWaves_Complete: ", reply, "RaidWaves", [&] {
            for (const Value& row : reply["RaidWaves"].AsList())
                RaidsManager::Instance().AddWave(row);
            // Has to follow the loop, because it searches the waves just added. It returns quietly
            // when none has the current number, and the check below turns that into a failed
            // set-up.
            AddCreatures();
            // A raid cannot begin with nobody to fight.
            if (_defenderSquad.empty())
                throw Error("There are no creatures in wave " + std::to_string(RaidsManager::Instance().CurrentWave()) +
                            ".");
        }))
        _callbacks.Succeed(reply);
    else
        _callbacks.Fail();
}

void BattleManager::RaidWaves_Failed(const std::string& error)
{
    ReportError("RaidsManager.RaidWaves_Failed: ", error);
    _callbacks.Fail();
}

bool BattleManager::SetupGauntlet()
{
    // Does the work of `Begin` without storing callbacks: nothing is requested, and the return
    // value tells the caller the outcome.
    _mode = GAUNTLET_MODE;
    ++_setups;
    RemoveAllSquadMembers();
    const Ref<BattleInfo> user = GauntletManager::Instance().UserBattleInfo();
    if (!user)
        return false;
    // The player's fighter is built once and stays for the whole gauntlet, while
    // `SetNextGauntletMember` replaces the boss.
    _attacker = GauntletFighter(*user, false);
    _attackerSquad.push_back(_attacker);
    return SetNextGauntletMember();
}

bool BattleManager::SetNextGauntletMember()
{
    // The beaten boss goes before the list is checked, so when no boss is left the defenders are
    // empty and `_defender` is null.
    RemoveAllDefenders();
    Catalogue<BattleInfo>& bosses = GauntletManager::Instance().BattleInfoArray();
    if (bosses.empty())
        return false;
    Ref<BattleMember> boss;
    // The boss is built into a local first, so an error changes neither the squad nor the list.
    if (!Guarded("BattleManager.SetNextGauntletMember: ", [&] { boss = GauntletFighter(*bosses.front(), true); }))
        return false;
    _defender = std::move(boss);
    _defenderSquad.push_back(_defender);
    // The list holds the bosses still waiting, without the one on the field. With three bosses it
    // has 2 entries during the first fight and 0 during the last, and that size is what the
    // results send.
    bosses.erase(bosses.begin());
    return true;
}

void BattleManager::NextWave()
{
    Guarded("BattleManager.NextWave: ", [&] {
        RemoveAllDefenders();
        RaidsManager& raids = RaidsManager::Instance();
        // The number is raised first because `AddCreatures` selects the wave by it. If no loaded
        // wave has the new number, the squad stays empty without an error, and `AllDefendesDead`
        // is then true.
        raids.CurrentWave(raids.CurrentWave() + 1);
        AddCreatures();
    });
}

void BattleManager::AddFighters(const Value& rows, bool isDefender)
{
    Catalogue<BattleMember>& squad = isDefender ? _defenderSquad : _attackerSquad;
    const List& all = rows.AsList();
    for (std::size_t position = 0; position < all.size(); ++position) {
        const Row row(all[position]);
        const std::uint32_t level = row.Unsigned("level");
        std::vector<Ref<Ability>> abilities = AbilitiesUpTo(level);
        Ref<TextField> name = NameField(row.Text("name"));
        Ref<AnimatedMC> body = New<AnimatedMC>("BattleCat");
        Ref<Sprite> portrait = PortraitOfCat(row.Unsigned("cat_idFK"));
        Ref<AnimatedMC> petClip = PetsManager::GetPetMC(row.Text("pet_idFK"));
        Ref<BattlePet> pet =
            New<BattlePet>(row.Text("petId"), row.Text("petNameId"), row.Real("petAttack"), row.Real("petDefense"),
                           row.Real("petHeal"), row.Unsigned("petHealCooldown"), row.Unsigned("petLevel"));
        // Both sides are built from the same clip, so the defenders and their pets are turned to
        // face the player's squad.
        if (isDefender) {
            Mirror(body);
            Mirror(petClip);
        }
        // Current and maximum health are separate fields here, so a fighter can enter the battle
        // already hurt. The position is the row's index, counted from 0.
        const Ref<BattleMember> fighter = New<BattleMember>(
            row.Text("id"), std::move(name), level, row.Unsigned("health"), row.Unsigned("maxHealth"),
            row.Real("attack"), row.Real("defense"), row.Real("rank"), static_cast<std::uint32_t>(position),
            std::move(body), std::move(portrait), std::move(abilities), std::move(petClip), std::move(pet));
        squad.push_back(fighter);
        // The main fighter is a second reference to a squad member, found by id. If no row
        // matches, it stays null from the emptying; if several match, the last one wins.
        if (fighter->ID() == (isDefender ? _defenderId : _attackerId))
            (isDefender ? _defender : _attacker) = fighter;
    }
}

void BattleManager::AddCops(const Row& cop)
{
    // A count of 3 gives three cops at positions 0 to 2 with the same id and figures, so an id
    // does not tell them apart. A count of 0 leaves the squad empty and `_defender` null.
    const std::uint32_t count = cop.Unsigned("numberOfCops");
    const std::uint32_t level = cop.Unsigned("level");
    const std::uint32_t health = cop.Unsigned("health");
    const std::string name = LocaleText(cop.Text("name_id"));
    for (std::uint32_t position = 0; position < count; ++position) {
        Ref<AnimatedMC> body = New<AnimatedMC>("BattleCat");
        Ref<AnimatedMC> petClip = PetsManager::GetPetMC(cop.Text("petId"));
        Mirror(body);
        Mirror(petClip);
        Ref<BattlePet> pet =
            New<BattlePet>(cop.Text("petId"), cop.Text("petNameId"), cop.Real("petAttack"), cop.Real("petDefense"),
                           cop.Real("petHeal"), cop.Unsigned("petHealCooldown"), cop.Unsigned("petLevel"));
        // The row's one health figure serves as both current and maximum, so cops start unhurt.
        // Each cop gets its own name field, clips, abilities and pet.
        const Ref<BattleMember> fighter =
            New<BattleMember>(cop.Text("id"), NameField(name), level, health, health, cop.Real("attack"),
                              cop.Real("defense"), -1, position, std::move(body), Clip::Create("CatCop"),
                              AbilitiesUpTo(level), std::move(petClip), std::move(pet));
        _defenderSquad.push_back(fighter);
        if (position == 0)
            _defender = fighter;
    }
}

void BattleManager::AddCreatures()
{
    RaidsManager& raids = RaidsManager::Instance();
    const std::uint32_t number = raids.CurrentWave();
    // Waves are searched by their number, not by their place in the list.
    const Ref<Wave> wave = [&]() -> Ref<Wave> {
        for (const Ref<Wave>& loaded : raids.Waves())
            if (loaded->WaveNumber() == number)
                return loaded;
        return nullptr;
    }();
    if (!wave)
        return;
    const std::string& type = wave->EnemyType();
    // The enemy type serves as clip class, locale key and picture name at once. An unknown class
    // throws before the loop, so no creature has joined the squad by then.
    const std::optional<Class> creature = UtilityHelper::GetClass(type);
    if (!creature)
        throw Error("There is no clip of the creature " + type + ".");
    const std::string name = LocaleText(type);
    for (std::uint32_t position = 0; position < wave->NumberOfEnemies(); ++position) {
        // Creatures learn abilities only in the late waves, and only those of those levels.
        std::vector<Ref<Ability>> abilities = AbilitiesWhere([number](const Ability& ability) {
            return (number >= 75 && ability.LevelUnlocked() == 75) || (number >= 100 && ability.LevelUnlocked() == 100);
        });
        // The wave number is the id of every creature in it, and the level is twice that number:
        // wave 30 fields creatures of level 60. Their clips are not mirrored, unlike those of the
        // cops.
        const Ref<BattleMember> fighter =
            New<BattleMember>(std::to_string(number), NameField(name), 2 * number, wave->Health(), wave->Health(),
                              wave->Attack(), wave->Defense(), -1, position, New<AnimatedMC>(*creature),
                              RaidsManager::GetSpriteImage(type), std::move(abilities));
        _defenderSquad.push_back(fighter);
        if (position == 0)
            _defender = fighter;
    }
}

Ref<BattleMember> BattleManager::GauntletFighter(const BattleInfo& info, bool isMirrored) const
{
    const std::string petId = std::to_string(info.PetID());
    Ref<AnimatedMC> body = New<AnimatedMC>("BattleCat");
    Ref<AnimatedMC> petClip = PetsManager::GetPetMC(petId);
    if (isMirrored) {
        Mirror(body);
        Mirror(petClip);
    }
    // The gauntlet info's health may be fractional or out of range, while a fighter needs a whole
    // number. The result is both current and maximum health, so each gauntlet fighter starts
    // unhurt.
    const std::uint32_t health = WholeHealth(info.Health());
    return New<BattleMember>(info.ID(), NameField(info.Name()), info.Level(), health, health, info.Attack(),
                             info.Defense(), info.Rank(), 1, std::move(body), PortraitOfCat(info.CatID()),
                             AbilitiesUpTo(info.Level()), std::move(petClip),
                             New<BattlePet>(petId, info.PetNameID(), info.PetAttack(), info.PetDefense(),
                                            info.PetHeal(), info.PetHealCooldown(), info.PetLevel()));
}

void BattleManager::DoBattleResults(bool didWin, Callback<const Value&> results, Callback<> failure)
{
    // Stored before sending, so that the reply handlers and the unsent path below find the
    // callbacks in place.
    _callbacks.Store(std::move(results), std::move(failure));
    const bool isSent = Guarded("BattleManager.DoBattleResults: ", [&] {
        const Ref<BosswickAccount>& account = AccountManager::Instance().Account();
        const std::string winLose = didWin ? "true" : "false";
        // The gauntlet is tested first, then the cop; whatever remains is sent as a fight against
        // the player in `_defenderId`.
        if (_mode == GAUNTLET_MODE) {
            // The boss on the field has left the list already: `didWin` is not sent.
            GauntletManager& gauntlets = GauntletManager::Instance();
            Server().UrlRequestJSON(LinkNames::GAUNTLET_COMPLETE,
                                    {{"id", account->ID()},
                                     {"gauntletId", gauntlets.ActiveGauntlet()},
                                     {"bosswicksLeft", gauntlets.BattleInfoArray().size()},
                                     {"token", account->Token()}},
                                    {this, &BattleManager::BattleResults_Complete},
                                    {this, &BattleManager::BattleResults_Failed});
        } else if (_activeCop) {
            Server().UrlRequestJSON(LinkNames::BATTLE_COP_COMPLETE,
                                    {{"id", account->ID()},
                                     {"copId", std::to_string(_activeCop->ID())},
                                     {"quantity", _quantity},
                                     {"winLose", winLose},
                                     {"token", account->Token()}},
                                    {this, &BattleManager::BattleCopResults_Complete},
                                    {this, &BattleManager::BattleResults_Failed});
            // Cleared once the request has taken the cop's id. From here on, leaving the battle no
            // longer counts as running from the cops.
            _activeCop = nullptr;
        } else {
            Server().UrlRequestJSON(
                LinkNames::BATTLE_COMPLETE,
                {{"id", account->ID()}, {"opponentId", _defenderId}, {"winLose", winLose}, {"token", account->Token()}},
                {this, &BattleManager::BattleResults_Complete}, {this, &BattleManager::BattleResults_Failed});
        }
    });
    // An error while the request is put together means no reply will come, so the failure callback
    // is called here and the mode cleared.
    if (!isSent)
        EndResults([&] { _callbacks.Fail(); });
}

void BattleManager::BattleResults_Complete(const Value& reply)
{
    // An error raised here goes to the failure step, through the request layer, before anything has changed. The
    // statistics are the results window's to apply, once it has counted up to them.
    ReplyChanges(reply)
        .Block("News", NewsManager::Instance(), &NewsManager::ReadNews)
        .Rewards()
        .Block("Opponents", OpponentsManager::Instance(), &OpponentsManager::ReadOpponents)
        .Block("Gauntlets", GauntletManager::Instance(), &GauntletManager::ReadGauntlets)
        .Apply();
    // Runs before the callback, so that gauntlet info the callback might load is not wiped. Fights
    // against players pass through here too.
    GauntletManager::Instance().RemoveAllGauntletInfo();
    EndResults([&] { _callbacks.Succeed(reply); });
}

void BattleManager::BattleCopResults_Complete(const Value& reply)
{
    // Declared outside the guarded step, because the callbacks and screen changes run after it,
    // where their own errors are not mistaken for an unreadable reply.
    bool isWon = false;
    bool isJailed = false;
    const bool isRead = Guarded("BattleManager.BattleCopResults_Complete: ", [&] {
        // All is read before anything is applied.
        isWon = Reply::FirstRow(reply, "BattleResults").Real("victory") == 1;
        ReplyChanges changes(reply);
        changes.Rewards();
        // A win returns before the jail row is read, so a winning reply needs no such row. The
        // statistics are left to the results callback, which gets the whole reply.
        if (isWon)
            return changes.Apply();
        const Row row = Reply::FirstRow(reply, "Jail");
        // The term starts now, by the server's clock.
        Jailobject jail(row.Flag("isInJail"), ServerTimeManager::Instance().CurrDate(), row.DateOrNone("leaveTime"),
                        row.Unsigned("leaveCost"));
        // The jail screen counts down to the leave time, so without one the player goes back to play, where the
        // board shows the statistics as the fight has left them.
        isJailed = jail.IsInJail() && jail.LeaveTime();
        // So the statistics are applied here in one case alone: a lost fight without a jail term.
        if (!isJailed)
            changes.Stats();
        changes.Apply();
        if (isJailed)
            AccountManager::Instance().Account()->Jail(jail);
    });
    // Three endings follow: an unreadable reply calls the failure callback, a win calls the
    // results callback, and a loss calls neither and opens a screen.
    if (!isRead)
        return EndResults([&] { _callbacks.Fail(); });
    if (isWon)
        return EndResults([&] { _callbacks.Succeed(reply); });
    // Drops both stored callbacks and clears the mode before the next screen opens, so that screen
    // does not find the finished fight's mode.
    EndResults([&] { _callbacks.Forget(); });
    const ScreenRequests& screens = ScreenRequests::Current();
    isJailed ? screens.showJail() : screens.showMain();
}

void BattleManager::BattleResults_Failed(const std::string& error)
{
    // All three result requests share this handler, so the mode is cleared after a failure
    // whatever the kind of fight.
    ReportError("BattleManager.BattleResults_Failed: ", error);
    EndResults([&] { _callbacks.Fail(); });
}

bool BattleManager::AllDefendesDead() const
{
    return std::all_of(_defenderSquad.begin(), _defenderSquad.end(),
                       [](const Ref<BattleMember>& fighter) { return fighter->IsDead(); });
}

bool BattleManager::isAttacker(const BattleMember& fighter) const
{
    // Compares addresses, because ids are not unique: the creatures of one wave, for example, all
    // share one.
    return std::any_of(_attackerSquad.begin(), _attackerSquad.end(),
                       [&](const Ref<BattleMember>& member) { return member.Get() == &fighter; });
}

void BattleManager::RemoveAllSquadMembers()
{
    Empty(_attackerSquad);
    // `Empty` releases just the squad's references. Without this line `Attacker` would go on
    // returning a fighter whose clips are destroyed.
    _attacker = nullptr;
    RemoveAllDefenders();
}

void BattleManager::RemoveAllDefenders()
{
    Empty(_defenderSquad);
    _defender = nullptr;
}

void BattleManager::Empty(Catalogue<BattleMember>& squad)
{
    // Each fighter leaves the squad before it is destroyed, and the local reference keeps it alive
    // meanwhile. No iterator is held, so the loop still works if destroying a clip changes the
    // squad.
    while (!squad.empty()) {
        const Ref<BattleMember> fighter = squad.back();
        squad.pop_back();
        Destroy(*fighter);
    }
}

} // namespace BosswickCom
