/*
 * Drives the in-app purchase wrapper on a mobile run and checks what the player sees, which
 * requests go out and which callbacks are called. A test asks the store for something, lets
 * Host().Wait(0) work off the answers, clicks in the dialog and then reads the trail and the
 * request paths. Reading either one empties it, so each expectation covers only what happened
 * since the last reading. What the player owns is kept by the store and not by the wrapper, which
 * is why a test may start anew halfway through.
 */
#include "tests/Support/StandInRunTest.h"

#include "engine/Facebook/ConnectToFacebook.h"
#include "engine/Mobile/InAppPurchases/PlayStoreIAB.h"
#include "main/BuildSettings.h"
#include "platform/Data/Json.h"

namespace {

using namespace TidbitEngine;
using namespace Tests;
using testing::ElementsAre;

const std::string KEY(PurrweedBosswick::BuildSettings::STORE_KEY);

struct PlayStoreTest : StandInRunTest
{
    PlayStoreTest() { StartStore(); }

    /// A start of the game on a mobile device, signed in.
    void StartStore()
    {
        // Tests call this again in mid-run, so the wrapper from before is let go first; the new
        // one is made only after the key is set.
        store = nullptr;
        SignIn(true);
        PlayStoreIAB::Initialize(KEY);
        Host().Wait(0);
        // Drops the requests of the start, so that a test's first TakePaths() lists only its own.
        TakePaths();
        store = New<PlayStoreIAB>();
    }

    Callback<const Purchase&> OnBought()
    {
        return Callback<const Purchase&>::Unowned([this](const Purchase& purchase) {
            Write("bought " + purchase.itemId);
            bought = purchase;
            // Taken inside the callback, this holds just the requests sent before the shop heard
            // of the purchase; a consume sent afterwards would be missing from it.
            requestsBeforeCallback = TakePaths();
        });
    }

    Callback<const std::string&> OnFailure()
    {
        return Callback<const std::string&>::Unowned([this](const std::string& text) { Write("failure: " + text); });
    }

    // Loads afresh on each call and expects nothing but "loaded" in the trail, so a test must read
    // its own steps first.
    std::vector<std::string> Owned()
    {
        store->LoadInventory(Note("loaded"));
        Host().Wait(0);
        EXPECT_EQ(Trail(), "loaded");
        std::vector<std::string> ids;
        for (const Purchase& purchase : store->OwnedItems())
            ids.push_back(purchase.itemId);
        return ids;
    }

    Ref<PlayStoreIAB> store;
    Purchase bought;
    std::vector<std::string> requestsBeforeCallback;
};

TEST_F(PlayStoreTest, APurchaseAsksWhetherToBuyAndIsConsumedBeforeTheShopHearsOfIt)
{
    store->PurchaseItem("2", OnBought(), OnFailure());
    Host().Wait(0);
    // Only the products have been read so far; the purchase is not posted until the player
    // accepts.
    EXPECT_THAT(TakePaths(), ElementsAre("GET /store/products"));
    EXPECT_TRUE(Shows("\"No money is charged: this store runs on your computer.\""));
    EXPECT_TRUE(Shows("\"700 goldfish\""));
    EXPECT_TRUE(Shows("\"$4.99\""));

    // A second click on its label, before the store has answered, buys nothing more.
    ClickOn("acceptBtn");
    ClickOn("acceptBtn");
    Host().Wait(0);
    EXPECT_EQ(Trail(), "bought 2");
    EXPECT_THAT(requestsBeforeCallback,
                ElementsAre("POST /store/purchases", "GET /store/purchases", "POST /store/consume"));
    EXPECT_FALSE(Shows("acceptBtn"));
    EXPECT_FALSE(bought.orderId.empty());
    EXPECT_FALSE(bought.purchaseToken.empty());
    EXPECT_EQ(Json::Parse(bought.jsonData)["purchaseState"], Value(0));
    EXPECT_THAT(Owned(), testing::IsEmpty());
}

TEST_F(PlayStoreTest, ACancelledPurchaseAndOneThatMeetsAnotherInProgressCallNothingBack)
{
    store->PurchaseItem("1", OnBought(), OnFailure());
    Host().Wait(0);
    // The dialog for 1 is still open, so this request is dropped without a callback.
    store->PurchaseItem("3", OnBought(), OnFailure());
    Host().Wait(0);
    EXPECT_EQ(Trail(), "");
    ClickOn("cancelBtn");
    Host().Wait(0);
    EXPECT_EQ(Trail(), "");
    EXPECT_FALSE(Shows("cancelBtn"));

    // The cancel has ended the first operation: 99 gets an answer, where 3 got none.
    store->PurchaseItem("99", OnBought(), OnFailure());
    Host().Wait(0);
    EXPECT_EQ(Trail(), "failure: The store does not sell 99.");
}

TEST_F(PlayStoreTest, WhatThePlayerOwnsOutlivesARestartUntilItIsConsumed)
{
    // The last argument turns consuming off, so the requests below end without POST /store/consume
    // and the item stays owned.
    store->PurchaseItem("4", OnBought(), OnFailure(), false);
    Host().Wait(0);
    TakePaths();
    ClickOn("acceptBtn");
    Host().Wait(0);
    EXPECT_EQ(Trail(), "bought 4");
    EXPECT_THAT(requestsBeforeCallback, ElementsAre("POST /store/purchases", "GET /store/purchases"));

    // Owned already: the store refuses to sell it again.
    store->PurchaseItem("4", OnBought(), OnFailure());
    Host().Wait(0);
    ClickOn("acceptBtn");
    Host().Wait(0);
    EXPECT_THAT(Trail(), testing::StartsWith("failure: The store refused the purchase"));
    EXPECT_FALSE(Shows("acceptBtn")) << "The player is not left behind the dialog.";

    StartStore();
    EXPECT_THAT(Owned(), ElementsAre("4"));
    EXPECT_THAT(Owned(), ElementsAre("4")) << "A second load does not double it.";
    // The third argument consumes whatever the load finds, so the next load comes back empty.
    store->LoadInventory(Note("loaded"), nullptr, true);
    Host().Wait(0);
    EXPECT_EQ(Trail(), "loaded");
    EXPECT_THAT(Owned(), testing::IsEmpty());
}

TEST_F(PlayStoreTest, EachAnswerReachesOnlyItsOperationAndADroppedWrapperHearsNone)
{
    store->PurchaseItem("1", OnBought(), OnFailure());
    store->LoadInventory(Note("loaded"));
    Host().Wait(0);
    EXPECT_EQ(Trail(), "loaded");
    ClickOn("acceptBtn");
    Host().Wait(0);
    EXPECT_EQ(Trail(), "bought 1");

    store->PurchaseItem("2", OnBought(), OnFailure());
    Host().Wait(0);
    // The dialog outlives the wrapper and can still be accepted, but nobody is left to be told.
    store = nullptr;
    ClickOn("acceptBtn");
    Host().Wait(0);
    EXPECT_EQ(Trail(), "");

    store = New<PlayStoreIAB>();
    store->TestPurchaseItem(OnBought());
    store->TestPurchaseItemFail(OnFailure());
    store->PurchaseSubscription("1", OnBought(), OnFailure());
    Host().Wait(0);
    EXPECT_EQ(Trail(), "bought test") << "Subscriptions are not sold, and a cancel calls nothing back.";
}

TEST_F(PlayStoreTest, TheStoreIsThereOnlyInTheMobileRunModeAndNeedsItsKey)
{
    EXPECT_EQ(ErrorOf([] { Billing::BillingService::Current().Start("not a key"); }),
              "The store's key is not the base64 text of a public key.");
    store = nullptr;
    StartRun(false);
    // The key is the good one here, so it is the desktop run that keeps the store from starting.
    PlayStoreIAB::Initialize(KEY);
    EXPECT_FALSE(Billing::BillingService::Current().IsRunning());
    const auto desktop = New<PlayStoreIAB>();
    desktop->LoadInventory(nullptr, OnFailure());
    Host().Wait(0);
    EXPECT_EQ(Trail(), "failure: The store has not been started.");
}

} // namespace
