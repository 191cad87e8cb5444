/*
 * Holds the paths of the game server as compile-time constants, so that a changed script name is
 * corrected in one place. A constant is only a path: ServerAddress puts the configured server in
 * front of it when it is turned into a string, so the same constants serve any server that the
 * settings name. Callers pass a constant to a request together with its parameters, and the reply
 * handlers of the managers and panels know which blocks to read.
 */
#pragma once

#include "game/LinkNames/ServerAddress.h"

namespace BosswickCom {

/// Every address on the game server. No other code makes one. A script's file is not always named as its constant.
struct LinkNames
{
    /// Start-up adds the name of the locale file, such as "en.xml".
    static constexpr ServerAddress LOCALE_FOLDER_URL{"/FaceBook/PurrweedBosswick/LocaleXML/"};
    /// The picture of a post to the player's feed.
    static constexpr ServerAddress WEB_BANNER{"/FaceBook/PurrweedBosswick/Images/WebBanner.png"};

    // Server and path are joined without a separator, so a path must keep its leading slash: the
    // setting "S" gives "S/php/PurrweedBosswick/CheckDuplicateName.php". ServerAddress keeps only
    // a view of the text, which is why a string literal, which lives as long as the program, suits
    // it.
    static constexpr ServerAddress CHECK_DUPLICATE_NAME{"/php/PurrweedBosswick/CheckDuplicateName.php"};
    static constexpr ServerAddress INSERT_ERROR{"/php/PurrweedBosswick/InsertError.php"};
    // AccountManager sends `id`, `name` and `catFK`, and reads the blocks "Account" and "Jail"
    // from the reply, and "Opponents" if it is there.
    static constexpr ServerAddress INSERT_ACCOUNT{"/php/PurrweedBosswick/InsertAccount.php"};
    // Asked with the `id` alone. An empty "Account" in the reply means that there is no such
    // account, which is kept apart from a failed request.
    static constexpr ServerAddress ACCOUNT_INFO{"/php/PurrweedBosswick/AccountInfo.php"};
    // Gives a row "AccountStats" only, so it refreshes the figures without replacing the whole
    // account.
    static constexpr ServerAddress ACCOUNT_STATS{"/php/PurrweedBosswick/AccountStats.php"};
    static constexpr ServerAddress GAMEDATA{"/php/PurrweedBosswick/GetGameData.php"};
    static constexpr ServerAddress CATS{"/php/PurrweedBosswick/GetCats.php"};
    static constexpr ServerAddress LEVELS{"/php/PurrweedBosswick/GetLevels.php"};
    static constexpr ServerAddress UPDATE_FARM_TOOLS{"/php/PurrweedBosswick/UpdateFarmTools.php"};
    static constexpr ServerAddress UPDATE_ALL_FARM_TOOLS{"/php/PurrweedBosswick/UpdateAllFarmTools.php"};
    static constexpr ServerAddress UPDATE_FARM_TOOLS_COOLDOWNS{"/php/PurrweedBosswick/UpdateFarmToolsCooldowns.php"};
    // The script says "Cooldown" where the constant says "FARM_TOOLS_COOLDOWNS", so a search for
    // one name does not find the other.
    static constexpr ServerAddress UPDATE_FARM_TOOLS_COOLDOWNS_WITH_GOLDFISH{
        "/php/PurrweedBosswick/UpdateCooldownWithGoldfish.php"};
    // The weapons panel reads rewards, weapons and stats from one reply, so the cash, the amounts
    // owned and the cards change together.
    static constexpr ServerAddress UPDATE_WEAPONS{"/php/PurrweedBosswick/UpdateWeapons.php"};
    static constexpr ServerAddress UPDATE_PURRWEED_AND_PAYTIME{"/php/PurrweedBosswick/UpdatePurrweedAndPayTime.php"};
    static constexpr ServerAddress INSERT_FACEBOOK_TRANSACTION{"/php/PurrweedBosswick/InsertFacebookTransaction.php"};
    /// Not requested: the pay dialog is given it as the goldfish product.
    static constexpr ServerAddress FACEBOOK_PAYMENT_OG{"/php/PurrweedBosswick/og/OGGoldfish.html"};
    /// Opened by the hosting page, with its parameters as a query.
    static constexpr ServerAddress PAYPAL_CHECKOUT{"/php/PurrweedBosswick/PaypalPayment/checkout.php"};
    // A store purchase is sent again when no answer came for it, so the same purchase can arrive
    // here more than once.
    static constexpr ServerAddress PLAY_STORE_TRANSACTION{"/php/PurrweedBosswick/InsertPlayStoreTransaction.php"};
    static constexpr ServerAddress BUY_POTION{"/php/PurrweedBosswick/BuyPotion.php"};
    static constexpr ServerAddress SELL_PURRWEED{"/php/PurrweedBosswick/SellPurrweed.php"};
    static constexpr ServerAddress SELECT_OPPONENTS{"/php/PurrweedBosswick/SelectOpponents.php"};
    static constexpr ServerAddress SELECT_GAUNTLET_BATTLE_DATA{"/php/PurrweedBosswick/SelectGauntletBattleData.php"};
    static constexpr ServerAddress ATTACK_OPPONENT{"/php/PurrweedBosswick/AttackOpponent.php"};
    static constexpr ServerAddress ATTACK_OPPONENT_TEST{"/php/PurrweedBosswick/AttackOpponentTest.php"};
    static constexpr ServerAddress ALLOCATE_STATS{"/php/PurrweedBosswick/AllocateStats.php"};
    static constexpr ServerAddress UPDATE_SQUAD_MEMBERS{"/php/PurrweedBosswick/UpdateSquadMembers.php"};
    static constexpr ServerAddress RESET_STATS{"/php/PurrweedBosswick/ResetStats.php"};
    // The script's name does not mention the goldfish; FinishPurrweedHarvest is the name to look
    // for on the server.
    static constexpr ServerAddress FINISH_HARVEST_WITH_GOLDFISH{"/php/PurrweedBosswick/FinishPurrweedHarvest.php"};
    static constexpr ServerAddress FLEE_FROM_COPS{"/php/PurrweedBosswick/FleeFromCops.php"};
    static constexpr ServerAddress ATTACK_COP{"/php/PurrweedBosswick/AttackCop.php"};
    // A different script from JAIL_ACCOUNT at the end of the list. The two names are easily
    // confused and cannot stand in for each other.
    static constexpr ServerAddress INSERT_JAILED_ACCOUNT{"/php/PurrweedBosswick/InsertJailedAccount.php"};
    static constexpr ServerAddress REMOVE_ACCOUNT_FROM_JAIL{"/php/PurrweedBosswick/RemoveJailedAccount.php"};
    static constexpr ServerAddress REMOVE_ACCOUNT_FROM_JAIL_WITH_GOLDFISH{
        "/php/PurrweedBosswick/RemoveJailedAccountWithGoldfish.php"};
    static constexpr ServerAddress SELECT_BATTLE_DATA{"/php/PurrweedBosswick/SelectBattleData.php"};
    static constexpr ServerAddress SELECT_COP_BATTLE_DATA{"/php/PurrweedBosswick/SelectCopBattleData.php"};
    static constexpr ServerAddress BATTLE_COMPLETE{"/php/PurrweedBosswick/BattleComplete.php"};
    static constexpr ServerAddress BATTLE_COP_COMPLETE{"/php/PurrweedBosswick/BattleCopComplete.php"};
    static constexpr ServerAddress GAUNTLET_COMPLETE{"/php/PurrweedBosswick/GauntletComplete.php"};
    // Here and in CHECK_IN_CLAIM_REWARDS the script's name begins with "Claim", while the constant
    // begins with the feature.
    static constexpr ServerAddress RANK_CLAIM_REWARD{"/php/PurrweedBosswick/ClaimRankReward.php"};
    static constexpr ServerAddress CHECK_IN{"/php/PurrweedBosswick/CheckIn.php"};
    static constexpr ServerAddress CHECK_IN_CLAIM_REWARDS{"/php/PurrweedBosswick/ClaimCheckInReward.php"};
    static constexpr ServerAddress LOTTERY_ENTRY{"/php/PurrweedBosswick/LotteryEntry.php"};
    static constexpr ServerAddress CLAIM_DAILY_REWARD{"/php/PurrweedBosswick/ClaimDailyReward.php"};
    static constexpr ServerAddress CLAIM_ALL_DAILY_REWARD{"/php/PurrweedBosswick/ClaimAllDailyRewards.php"};
    static constexpr ServerAddress CLAIM_STAMINA_POOL{"/php/PurrweedBosswick/ClaimStaminaPool.php"};
    static constexpr ServerAddress RAID_WAVES{"/php/PurrweedBosswick/SelectRaidWaves.php"};
    static constexpr ServerAddress RAID_COMPLETE{"/php/PurrweedBosswick/RaidComplete.php"};
    static constexpr ServerAddress ADD_RAID_ATTEMPTS{"/php/PurrweedBosswick/AddRaidAttempts.php"};
    static constexpr ServerAddress ADD_GAUNTLET_ATTEMPTS{"/php/PurrweedBosswick/AddGauntletAttempts.php"};
    // The scripts for perks and pets say "Update" where the constants say "UPGRADE".
    static constexpr ServerAddress UPGRADE_ACCOUNT_PERKS{"/php/PurrweedBosswick/UpdateAccountPerks.php"};
    // The caller puts the parameters together; AccountManager passes them on as they are and takes
    // a new account from the reply.
    static constexpr ServerAddress ACCOUNT_RENAME{"/php/PurrweedBosswick/AccountRename.php"};
    static constexpr ServerAddress UNLOCK_PET{"/php/PurrweedBosswick/UnlockPet.php"};
    // Sent with the account's `id`, the `petId` and the token; a reply with an account replaces
    // the one held.
    static constexpr ServerAddress EQUIP_PET{"/php/PurrweedBosswick/EquipPet.php"};
    static constexpr ServerAddress UPGRADE_PETS{"/php/PurrweedBosswick/UpdateAccountPets.php"};
    // Sent with the `id` only, unlike the pet and jail requests, which also carry the token.
    static constexpr ServerAddress TUTORIAL_COMPLETE{"/php/PurrweedBosswick/TutorialComplete.php"};
    static constexpr ServerAddress INVITED_FRIENDS{"/php/PurrweedBosswick/InvitedFriends.php"};
    static constexpr ServerAddress INSERT_MAIL{"/php/PurrweedBosswick/InsertMail.php"};
    static constexpr ServerAddress CLAIM_MAIL{"/php/PurrweedBosswick/ClaimMail.php"};
    static constexpr ServerAddress CLAIM_ALL_MAIL{"/php/PurrweedBosswick/ClaimAllMail.php"};
    // AccountManager sends it without reply handlers, so nothing in the held account changes
    // through this request.
    static constexpr ServerAddress JAIL_ACCOUNT{"/php/PurrweedBosswick/JailAccount.php"};
};

} // namespace BosswickCom
