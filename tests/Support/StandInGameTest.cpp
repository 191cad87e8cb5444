/*
 * Brings a run to where a player can act: first the people, then the texts, the game data and the
 * account. Each loading step sends its request and then gives the host a turn, so that the answer
 * is there before the next step or check. The requests made on the way are dropped at the end, so
 * a test's first `TakePaths` tells only of its own.
 */
#include "tests/Support/StandInGameTest.h"

#include "engine/Facebook/FBUserInfo.h"
#include "engine/Managers/LocaleManager/LocaleManager.h"
#include "game/LinkNames/LinkNames.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/GameDataManager.h"

namespace Tests {

using namespace BosswickCom;

StandInGameTest::StandInGameTest()
{
    LoadGame();
}

void StandInGameTest::LoadGame(std::string_view catId)
{
    FBUserInfo::User(New<FBUser>(std::string(PLAYER), "Tom", "Tabby"));
    FBUserInfo::Friends({New<FBUser>("1001", "Biscuit", "Whiskers"), New<FBUser>("1002", "Marmalade", "Paws"),
                         New<FBUser>("1003", "Pepper", "Tails")});
    LocaleManager::Instance().LoadLocaleXML(LinkNames::LOCALE_FOLDER_URL.Url() + "en.xml", nullptr);
    Host().Wait(0);

    bool isLoaded = false;
    GameDataManager::Instance().GetGameData(std::string(PLAYER), Callback<>::Unowned([&] { isLoaded = true; }),
                                            nullptr);
    Host().Wait(0);
    ASSERT_TRUE(isLoaded);

    AccountManager& accounts = AccountManager::Instance();
    // On a fresh folder the lookup fails and the callback creates the account; later loads find
    // it, and `catId` then has no effect.
    accounts.GetAccountInfo(std::string(PLAYER), nullptr, Callback<AccountManager::Failure>::Unowned([&] {
                                accounts.InsertNewAccount(std::string(PLAYER), "Tom Tabby", std::string(catId), nullptr,
                                                          nullptr);
                            }));
    Host().Wait(0);
    ASSERT_TRUE(accounts.Account());
    TakePaths();
}

} // namespace Tests
