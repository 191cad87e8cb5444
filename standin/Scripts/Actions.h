/*
 * Declares the actions behind the scripts, which share one signature. An action takes its input
 * from the Call, works on the player in it and returns nothing, so an answer of its own has to be
 * left in call.reply.
 */
#pragma once

#include "standin/Scripts/Call.h"

/// What the scripts do, by the file that they are in.
namespace StandIn::Actions {

// Accounts.cpp
void LogIn(Call& call);
// Repeating the request with the same name and cat changes nothing.
void CreateAccount(Call& call);
void Rename(Call& call);
void CompleteTutorial(Call& call);
// Replies with the AccountStats block.
void TellStats(Call& call);
// Adds to the points already spent, so the query holds increases and not totals.
void AllocateStats(Call& call);
// Costs goldfish and frees all spent points.
void ResetStats(Call& call);

// Farm.cpp
void CollectHarvest(Call& call);
void FinishHarvest(Call& call);
void BuyTool(Call& call);
void BuyAllTools(Call& call);
void CheckCooldown(Call& call);
void FinishCooldown(Call& call);
void SellPurrweed(Call& call);

// Shops.cpp
void BuyWeapons(Call& call);
void BuyPotion(Call& call);
void UpgradeHolding(Call& call);
void UnlockPet(Call& call);
void UpgradePet(Call& call);
void EquipPet(Call& call);
void CreditWebPayment(Call& call);
void CreditStorePayment(Call& call);

// Fights.cpp
void StartBattle(Call& call);
void FinishBattle(Call& call);
void StartRaid(Call& call);
void FinishRaid(Call& call);
void BuyRaidAttempts(Call& call);
void StartGauntlet(Call& call);
void FinishGauntlet(Call& call);
void BuyGauntletAttempts(Call& call);
void StartCopFight(Call& call);
void FinishCopFight(Call& call);
void Flee(Call& call);
void Surrender(Call& call);
void PayBail(Call& call);

// Rewards.cpp
void ClaimTask(Call& call);
void ClaimAllTasks(Call& call);
void CheckIn(Call& call);
void ClaimCheckInReward(Call& call);
void ClaimRankReward(Call& call);
void EnterLottery(Call& call);

// Friends.cpp
void FillSquadSlot(Call& call);
void CountInvites(Call& call);
void SendGifts(Call& call);
void ClaimGift(Call& call);
void ClaimAllGifts(Call& call);

} // namespace StandIn::Actions
