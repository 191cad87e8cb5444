/*
 * Carries out the requests that create, rename and log in an account and that spend or reset its
 * stat points. Each action changes call.player in place, and Require refuses a request that breaks
 * a rule. Only TellStats sets a reply.
 */
#include "standin/Scripts/Actions.h"
#include "standin/Scripts/Blocks.h"
#include "standin/Scripts/Scripts.h"

namespace StandIn::Actions {
namespace {

void TakeName(Call& call)
{
    Require(!IsNameTaken(call.store, call.query.Name()), Status::NotNow, "That name is taken.");
    call.player.name = call.query.Name();
}

} // namespace

void LogIn(Call& call)
{
    call.player.lastLogin = call.now;
}

void CreateAccount(Call& call)
{
    Player& player = call.player;
    // Must come before the check for an existing account, which would refuse the repeat. Returning
    // early also keeps the token first given.
    const Id cat = call.Chosen(Catalogue().cats, "catFK").GetId();
    // The game repeats a request whose reply was lost.
    if (player.name == call.query.Name() && player.cat == cat)
        return;

    Require(!player.Exists(), Status::NotNow, "That account exists already.");
    Require(!IsTownsfolksId(player.id), Status::NotNow, "That id belongs to a cat of the town.");
    TakeName(call);
    player.cat = cat;
    player.token = NewToken(call.dice);
    LogIn(call);
}

void Rename(Call& call)
{
    TakeName(call);
    call.player.PayGoldfish(Tuning::RENAME_GOLDFISH);
}

void CompleteTutorial(Call& call)
{
    call.player.isTutorialComplete = true;
}

void TellStats(Call& call)
{
    call.reply = Block("AccountStats", call);
}

void AllocateStats(Call& call)
{
    const auto points = [&](const char* key) { return call.query.Number(key, 0, Tuning::MOST); };
    Player& player = call.player;
    player.spentPoints.health += points("hp");
    player.spentPoints.stamina += points("sta");
    player.spentPoints.attack += points("attack");
    player.spentPoints.defense += points("defense");
    // One check after all four additions covers their sum.
    Require(player.FreePoints() >= 0, Status::TooDear, "Not enough points.");
    // New stamina points arrive filled. The maximum has already grown by then, or the cap would
    // swallow them.
    player.RestoreStamina(points("sta"));
}

void ResetStats(Call& call)
{
    Player& player = call.player;
    player.PayGoldfish(Tuning::RESET_STATS_GOLDFISH);
    player.spentPoints = {};
    // The maximum has just dropped, and IsRested compares for equality.
    player.stamina = std::min(player.stamina, player.MaxStamina());
}

} // namespace StandIn::Actions
