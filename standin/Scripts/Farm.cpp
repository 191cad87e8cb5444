#include "standin/Scripts/Actions.h"
#include "standin/Scripts/Blocks.h"

namespace StandIn::Actions {
namespace {

void Reap(Player& player, Amount harvests)
{
    player.Receive({.purrweed = player.WithBonuses({.purrweed = player.Harvest()}).purrweed * harvests});
}

void Buy(Call& call, const Row& tool)
{
    Player& player = call.player;
    player.PayCash(player.ToolPrice(tool));
    ++player.tools[tool.GetId()];
    player.toolCooldowns[tool.GetId()] = call.now + tool["cooldownSeconds"];
    player.CountDeed("BuyTool");
}

} // namespace

/// Asking early is no fault: the reply tells the game how long to wait.
void CollectHarvest(Call& call)
{
    Player& player = call.player;
    if (call.now < player.harvestAt)
        return;
    const Amount due = 1 + (call.now - player.harvestAt) / Tuning::HARVEST_PERIOD;
    Reap(player, std::min(due, Tuning::MOST_HARVESTS_KEPT));
    player.harvestAt += due * Tuning::HARVEST_PERIOD;
}

void FinishHarvest(Call& call)
{
    CollectHarvest(call);
    call.player.PayGoldfish(Tuning::FINISH_HARVEST_GOLDFISH);
    Reap(call.player, 1);
    call.player.harvestAt = call.now + Tuning::HARVEST_PERIOD;
}

void BuyTool(Call& call)
{
    const Row& tool = call.Chosen(Catalogue().tools, "farmToolId");
    call.player.RequireLevel(tool["lvlUnlocked"]);
    Require(!call.player.toolCooldowns.contains(tool.GetId()), Status::NotNow, "That tool is cooling down.");
    Buy(call, tool);
}

/// One of each, the best first, as far as the cash goes.
void BuyAllTools(Call& call)
{
    const Player& player = call.player;
    const Amount cashBefore = player.cash;
    for (Amount place = Catalogue().tools.Size(); place >= 1; --place) {
        const Row& tool = Catalogue().tools.At(place);
        if (player.level >= tool["lvlUnlocked"] && !player.toolCooldowns.contains(tool.GetId()) &&
            player.cash >= player.ToolPrice(tool))
            Buy(call, tool);
    }
    Require(player.cash < cashBefore, Status::TooDear, "No tool can be bought now.");
}

/// Cooldowns end by themselves, so there is only the id to check.
void CheckCooldown(Call& call)
{
    call.Chosen(Catalogue().tools, "farmToolId");
}

/// One that ran out while the player was making up their mind costs nothing.
void FinishCooldown(Call& call)
{
    const Row& tool = call.Chosen(Catalogue().tools, "farmTool_Id");
    if (call.player.toolCooldowns.erase(tool.GetId()) > 0)
        call.player.PayGoldfish(tool["cooldown_cost"]);
}

/// A buyer's ranges are for one purrweed.
void SellPurrweed(Call& call)
{
    Player& player = call.player;
    const Row& buyer = call.Chosen(Catalogue().buyers, "sellPurrweedId");
    const Amount sold = call.Quantity();
    player.RequireFreedom();
    player.RequireLevel(buyer["lvlUnlocked"]);
    Require(player.purrweed >= sold, Status::TooDear, "Not enough purrweed.");

    const Loot loot = player.WithBonuses({call.dice.Roll(buyer["minExp"] * sold, buyer["maxExp"] * sold), -sold,
                                          call.dice.Roll(buyer["minCash"] * sold, buyer["maxCash"] * sold)});
    player.Receive(loot);
    player.CountDeed("Sell");
    call.reply["PurrweedData"] =
        OneRow({{"expGain", loot.experience}, {"purrweedSold", sold}, {"cashGain", loot.cash}});
}

} // namespace StandIn::Actions
