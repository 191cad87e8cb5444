#include "../Farm/FarmView.h"
#include "../Gifts/GiftsFixture.h"
#include "../Mail/MailView.h"
#include "../Squad/SquadView.h"
#include "FaultsFixture.h"

#include "hosts/Native/CurlHttp.h"
#include "platform/Data/Json.h"
#include "platform/Display/StageView.h"
#include "platform/Net/Url.h"
#include "standin/Rules/Player.h"
#include "standin/Rules/Tuning.h"

#include <chrono>
#include <thread>

// The scripts of the shops, the farm and the friends.

namespace {

using Tests::FarmView;
using Tests::FaultRow;
using Tests::FaultsFixture;
using Tests::GiftsView;
namespace MailView = Tests::MailView;
namespace SquadView = Tests::SquadView;

constexpr StandIn::Id KITTEN = 1;
constexpr StandIn::Id PUPPY = 2;
constexpr int TROWEL = 1;
/// The friends whom the stand-in gives the player, each of whom may have sent a gift.
constexpr StandIn::Id FIRST_FRIEND = 1001;
constexpr StandIn::Id LAST_FRIEND = 1009;
/// A little longer than the trowel's.
constexpr Platform::Millis COOLDOWN = 31'000;

void BuyAWeapon(FaultsFixture& test)
{
    // So that the server never runs out of what the player may own, however many spoiled replies it has sent.
    test.ChangeOnTheServer([](StandIn::Account& account) { account.weapons.clear(); });
    test.Enter("WeaponsBtn", "WeaponsScreen");
    test.ClickOn("BuyBtnCash");
    test.ConfirmAll();
}

/// The server holds the player at a level that opens the first pets, with the pets given at their first level;
/// the game learns of them from the reply to an upgrade of the kitten, on the pets screen.
void OwnOnTheServer(FaultsFixture& test, std::initializer_list<StandIn::Id> pets)
{
    test.ChangeOnTheServer([&](StandIn::Account& account) {
        account.level = 12;
        account.petLevels.clear();
        for (const StandIn::Id pet : pets)
            account.petLevels[pet] = 1;
    });
    test.Enter("PetsBtn", "PetsScreen");
}

void UpgradeTheKitten(FaultsFixture& test)
{
    test.ClickOn("BuyBtnCash");
    test.ConfirmAll();
}

void UpgradeAPet(FaultsFixture& test)
{
    OwnOnTheServer(test, {KITTEN});
    UpgradeTheKitten(test);
}

void UnlockAPet(FaultsFixture& test)
{
    OwnOnTheServer(test, {KITTEN});
    UpgradeTheKitten(test);
    test.Host().Wait(1000);
    test.ClickOn("BuyBtnGoldfish");
    test.ConfirmAll();
}

void EquipAPet(FaultsFixture& test)
{
    OwnOnTheServer(test, {KITTEN, PUPPY});
    UpgradeTheKitten(test);
    test.Host().Wait(1000);
    test.ClickOn("ButtonTextfield");
}

/// The farm, where the server has every tool out of its cooldown, even one that a spoiled reply has hidden.
void EnterTheFarm(FaultsFixture& test)
{
    test.KeepServerTime();
    test.ChangeOnTheServer([](StandIn::Account& account) { account.toolCooldowns.clear(); });
    test.Enter("FarmBtn", "FarmScreen");
}

/// Until the game has heard that the trowel's countdown has ended.
void WaitOutTheTrowel(FaultsFixture& test)
{
    test.KeepServerTime(COOLDOWN);
    test.Host().WaitUntil([] { return FarmView::Overlay(TROWEL) == nullptr; }, 2 * COOLDOWN);
}

void BuyTheTrowel(FaultsFixture& test)
{
    test.ClickOn(FarmView::ToolButton("BuyBtnCash", TROWEL));
    test.Host().Wait(1000);
}

void BuyAFarmTool(FaultsFixture& test)
{
    EnterTheFarm(test);
    if (FarmView::Overlay(TROWEL))
        WaitOutTheTrowel(test);
    test.ClickOn(FarmView::ToolButton("BuyBtnCash", TROWEL));
}

void BuyAllFarmTools(FaultsFixture& test)
{
    EnterTheFarm(test);
    if (FarmView::Overlay(TROWEL))
        WaitOutTheTrowel(test);
    test.ClickOn("\"Buy all\"");
}

void WaitOutACooldown(FaultsFixture& test)
{
    EnterTheFarm(test);
    if (!FarmView::Overlay(TROWEL))
        BuyTheTrowel(test);
    test.KeepServerTime(COOLDOWN);
    test.Host().Wait(COOLDOWN);
}

void RushACooldown(FaultsFixture& test)
{
    EnterTheFarm(test);
    if (!FarmView::Overlay(TROWEL))
        BuyTheTrowel(test);
    test.ClickOn(FarmView::ToolButton("finishBtn", TROWEL));
    test.ConfirmAll();
}

/// The window in which the first place of the squad is filled.
void OpenTheSquad(FaultsFixture& test)
{
    const auto& bar = Platform::Cast<Platform::Sprite>(*Platform::StageView().Find("SquadMembersUI"));
    test.Host().Click(SquadView::Middle(Platform::Cast<Platform::Sprite>(bar.ChildAt(0)).ChildAt(0)));
    test.Host().Wait(500);
}

void FillASquadPlace(FaultsFixture& test)
{
    // A spoiled reply may have come after the server had taken the friend in.
    test.ChangeOnTheServer([](StandIn::Account& account) { account.squad.clear(); });
    OpenTheSquad(test);
    test.Host().Click(SquadView::Middle(*SquadView::CardButton(SquadView::ShownCards().at(0))));
    test.ConfirmAll();
}

/// From the squad's window, in the social network's dialog, which the mobile run mode shows over the stage.
void InviteAFriend(FaultsFixture& test)
{
    test.LaunchOnMobile();
    OpenTheSquad(test);
    test.ClickOn("inviteBtn");
    test.Host().Wait(500);
    test.ClickOn("\"Mittens McGraw\"");
    test.ClickOn("inviteBtn");
    test.Host().Wait(0);
    test.ClickOn("acceptBtn");
}

void OpenTheMail(FaultsFixture& test)
{
    test.ClickOn("MailBtn");
    test.Host().Wait(500);
}

void SendAGift(FaultsFixture& test)
{
    // A friend takes one gift a day, and a spoiled reply may have come after the server had counted one.
    test.ChangeOnTheServer([](StandIn::Account& account) { account.today.giftedFriends.clear(); });
    // A reply that said nothing of them has emptied the friends who may be sent a gift, until the game loads again.
    test.ComeBackToTown();
    OpenTheMail(test);
    test.ClickOn("itemsBtn");
    test.Host().Wait(500);
    const std::string first = GiftsView::Shown(GiftsView::Friends()).at(0);
    test.Host().Click(SquadView::Middle(GiftsView::Card(first).DisObject()));
    test.ClickOn("sendBtn");
}

/// Every friend's gift waits on the server, and the player lacks the stamina that they give.
void AwaitGifts(FaultsFixture& test)
{
    test.ChangeOnTheServer([](StandIn::Account& account) {
        // One gift fills the stamina, so that the server keeps the others.
        account.stamina = StandIn::Player{account}.MaxStamina() - 1;
        for (StandIn::Id sender = FIRST_FRIEND; sender <= LAST_FRIEND; ++sender)
            account.mail[sender] = account.lastLogin + StandIn::Tuning::GIFT_LIFE;
    });
    // A reply that said nothing of it has emptied the inbox, until the game loads again.
    test.ComeBackToTown();
    test.ChangeStats({{"stamina", 0}});
    OpenTheMail(test);
}

void ClaimAGift(FaultsFixture& test)
{
    AwaitGifts(test);
    test.ClickOn(MailView::ClaimTarget(MailView::Rows().at(0)));
}

void ClaimEveryGift(FaultsFixture& test)
{
    AwaitGifts(test);
    test.ClickOn("claimAllBtn");
}

/// What the social network answers to its own request, over the real network.
Platform::Value AskTheNetwork(FaultsFixture& test, const std::string& path, const Platform::Record& fields)
{
    Hosts::CurlHttp http;
    http.Start(1, Platform::Url::Request(test.Address() + path, fields, "POST"));
    for (;; std::this_thread::sleep_for(std::chrono::milliseconds(1)))
        for (const Platform::HttpNews& news : http.Poll())
            if (news.reply)
                return Platform::Json::Parse(news.reply->body);
}

/// The smallest pack, paid for in the dialog that the game opens in the page. The page plays the dialog's
/// part: the network sells the pack to the player, and the page hands its answer to the game.
void BuyGoldfishOnTheWeb(FaultsFixture& test)
{
    test.StartInThePage();
    test.Enter("ShopBtn", "ShopScreen");
    test.ClickOn("FacebookBuyBtn");
    const std::string& call = test.page.calls.at(test.page.calls.size() - 1);
    const Platform::Value arguments = Platform::Json::Parse(call.substr(call.find('[')));
    const Platform::Value& dialog = arguments[0];
    constexpr std::string_view PERMISSIONS = "public_profile,user_friends";
    const Platform::Value signIn =
        AskTheNetwork(test, "/social/signin", {{"app_id", "1"}, {"scope", PERMISSIONS}, {"granted", PERMISSIONS}});
    const Platform::Value answer = AskTheNetwork(test, "/social/dialog/pay",
                                                 {{"action", dialog["action"]},
                                                  {"request_id", dialog["request_id"]},
                                                  {"product", dialog["product"]},
                                                  {"access_token", signIn["access_token"]}});
    test.page.exposed.at("socialAnswer")({arguments[1], answer});
}

/// The pack of 700 goldfish, bought in the store's dialog; a purchase that the server has not credited yet is sent
/// again as the shop opens.
void BuyGoldfishInTheStore(FaultsFixture& test)
{
    test.LaunchOnMobile();
    test.Enter("ShopBtn", "ShopScreen");
    test.Host().WaitUntil([&] { return !test.Shows("LoadingWindow"); }, 30'000);
    test.ClickOn("\"$4.99\"");
    test.Host().Wait(0);
    test.ClickOn("acceptBtn");
}

const FaultRow ROWS[] = {
    {"UpdateWeapons.php", "BuyWeapon_Failed: ", "", "BuyWeapon_Failed: ", BuyAWeapon, "WeaponsScreen"},
    {"UnlockPet.php", "PetsManager.UnlockPet_Failed: ", "", "PetsManager.UnlockPet_Failed: ", UnlockAPet, "PetsScreen"},
    {"UpdateAccountPets.php", "PetsManager.UnlockPet_Failed: ", "", "PetsManager.UnlockPet_Failed: ", UpgradeAPet,
     "PetsScreen"},
    {"EquipPet.php", "AccountManager.AccountPet_Failed: ", "", "AccountPet_Complete: ", EquipAPet, "PetsScreen"},
    {"UpdateFarmTools.php", "", "", "", BuyAFarmTool, "FarmScreen"},
    {"UpdateAllFarmTools.php", "", "", "", BuyAllFarmTools, "FarmScreen"},
    {"UpdateFarmToolsCooldowns.php", "", "", "", WaitOutACooldown, "FarmScreen"},
    {"UpdateCooldownWithGoldfish.php", "", "", "", RushACooldown, "FarmScreen"},
    {"UpdateSquadMembers.php",
     "SquadMemberUpdate_Failed: ", "SquadMemberUpdate_Failed: ", "SquadMemberUpdate_Failed: ", FillASquadPlace, ""},
    {"InvitedFriends.php", "FreindsInviteWindow.InvitedFriends_Failed: ", "",
     "FreindsInviteWindow.InvitedFriends_Failed: ", InviteAFriend, "FriendInviteWindow"},
    {"InsertMail.php", "MailManager.MailSent_Failed: ", "", "MailManager.MailSent_Failed: ", SendAGift, ""},
    {"ClaimMail.php", "MailManager.ClaimMail_Failed: ", "", "MailManager.ClaimMail_Failed: ", ClaimAGift, "MailWindow"},
    {"InsertFacebookTransaction.php", "ShopContent.PaymentTransaction_Failed: ", "",
     "ShopContent.PaymentTransaction_Failed: ", BuyGoldfishOnTheWeb, "ShopScreen"},
    {"InsertPlayStoreTransaction.php", "ShopContent.PaymentTransaction_Failed: ", "",
     "ShopContent.PaymentTransaction_Failed: ", BuyGoldfishInTheStore, "ShopScreen"},
    {"ClaimAllMail.php", "MailManager.ClaimMail_Failed: ", "", "MailManager.ClaimMail_Failed: ", ClaimEveryGift,
     "MailWindow"},
};

} // namespace

std::span<const Tests::FaultRow> Tests::ShopAndFriendsRows()
{
    return ROWS;
}
