/*
 * Prepares a loaded game for tests about the town and gives them shortcuts into it. The
 * constructor and StartAgain() both end in SetUpTown(), which registers sounds, makes the
 * container for screens and fills in the screens that the model may ask for; the helpers that show
 * or find a screen depend on that container. Other helpers set the account's statistics, check-in
 * or tutorial steps, and are best called before ShowMain() where the town reads that state on
 * entry.
 */
#include "TownFixture.h"

#include "engine/Helpers/MySqlDateHelper.h"
#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/DataBaseManager/DataBaseManager.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/LinkNames/LinkNames.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/CheckInManager.h"
#include "game/Managers/ScreenRequests.h"
#include "game/Screens/JailScreen.h"
#include "game/Screens/ScreenChange.h"
#include "game/Windows/Window.h"
#include "game/Windows/WindowManager.h"
#include "hosts/Native/CairoGraphics.h"

#include <cstdlib>
#include <filesystem>

namespace Tests {

using namespace BosswickCom;

TownFixture::TownFixture()
{
    SetUpTown();
}

void TownFixture::StartAgain(Platform::Page* page)
{
    // The order matters: loading needs the new run, and the town's set-up belongs to the run it is
    // made in, so it has to be repeated after each start.
    StartRun(false, page);
    LoadGame();
    SetUpTown();
}

void TownFixture::CheckInToday()
{
    const BosswickAccount& account = *AccountManager::Instance().Account();
    DataBaseManager::Instance().UrlRequestJSON(
        LinkNames::CHECK_IN, {{"id", account.ID()}, {"token", account.Token()}},
        JsonCallback::Unowned([](const Value& reply) { CheckInManager::Instance().ResetCheckIns(reply["CheckIns"]); }));
    // The reply is delivered here; before this the manager still holds the old list.
    Host().Wait(0);
    // A fatal assertion leaves only this helper, not the test that called it, so the test would
    // run on after a failure.
    ASSERT_TRUE(CheckInManager::Instance().HasCheckedInToday());
    // Forgets the request made here, so that a test reading the paths finds its own requests only.
    TakePaths();
}

void TownFixture::SetUpTown()
{
    SharedObjectManager::Instance().setSharedObject("PurrweedBosswick");
    AudioManager& audio = AudioManager::Instance();
    audio.addSoundFX("ButtonClick", AudioConstants::BUTTON_CLICK);
    audio.addSoundFX("CloseButtonClick", AudioConstants::CLOSE_BUTTON_CLICK);
    audio.addSoundFX("CollectShiny", AudioConstants::COLLECT_FX);
    audio.addSong("Mobster", AudioConstants::MOBSTER);
    // The screen manager puts its screens into this sprite, and Main() looks for the town in it.
    ScreenManager::setSceneContainer(*TheStage().AddChild(New<Sprite>()));
    // The screens that the model asks for, as start-up fills them in: a fight lost against the cops goes to jail.
    ScreenRequests::Current().showMain =
        Callback<>::Unowned([] { ScreenChange::RollOverWhenFree<GamePlayingScreen>(); });
    ScreenRequests::Current().showJail = Callback<>::Unowned([] { ScreenChange::RollOverWhenFree<JailScreen>(); });
}

GamePlayingScreen& TownFixture::ShowMain()
{
    // Changes without a transition, so Main() can be called straight after.
    ScreenManager::Instance().changeScene(*New<GamePlayingScreen>());
    return Main();
}

GamePlayingScreen& TownFixture::ShowMainAsItIs()
{
    ShowMain();
    // Gives what appears shortly after entry the time to appear, so that it can be removed below.
    Host().Wait(1000);
    TutorialManager::Instance().RemoveTransparentBackground();
    for (const Ref<DisplayObject>& child : Main().Children())
        if (auto* window = dynamic_cast<BosswickCom::Window*>(child.Get()))
            WindowManager::Instance().RemoveWindow(*window);
    Sounds();
    return Main();
}

GamePlayingScreen& TownFixture::Main()
{
    // Takes the lowest screen in the container and casts it, so it may be called only while that
    // is the town.
    return Cast<GamePlayingScreen>(ScreenManager::Instance().getSceneContainer().ChildAt(0));
}

UserInterface& TownFixture::Hud()
{
    // The HUD is the town's second child; the windows opened later come after it and do not shift
    // the index.
    return Cast<UserInterface>(Main().ChildAt(1));
}

void TownFixture::Enter(std::string_view button, std::string_view screen)
{
    ClickOn(button);
    // A little longer than the second that a rollover takes, so the new screen is free of the
    // shield when the test goes on.
    Host().Wait(1100);
    ASSERT_TRUE(Shows(screen)) << button;
    Sounds();
}

void TownFixture::ChangeStats(const Record& changes)
{
    const AccountStats& stats = AccountManager::Instance().Account()->Stats();
    const BosswickCurrency& currency = stats.Currency();
    // The account is given a whole row, so this one starts from the present values and whatever
    // the caller leaves out stays as it was.
    Record row{{"goldFish", currency.GoldFish()},
               {"purrweed", currency.Purrweed()},
               {"cash", currency.Cash()},
               {"paymentTime", MySqlDateHelper::ConvertDateToMySQLTimestamp(currency.PaymentTime())},
               {"level", stats.Level()},
               {"experiencePoints", stats.ExperiencePoints()},
               {"health", stats.Health()},
               {"maxHealth", stats.MaxHealth()},
               {"stamina", stats.Stamina()},
               {"maxStamina", stats.MaxStamina()},
               {"attack", stats.Attack()},
               {"defense", stats.Defense()},
               {"unallocatedStats", stats.UnallocatedStats()},
               {"rank", stats.Rank()},
               {"rank_rewards_time", MySqlDateHelper::ConvertDateToMySQLTimestamp(stats.RankRewardsDate())}};
    // Given values replace those in the row. With {"cash", 5} only the cash changes. Keys must be
    // spelled as above, for instance rank_rewards_time with underscores beside unallocatedStats
    // without.
    for (const auto& [key, value] : changes)
        row.Set(key, value);
    AccountManager::Instance().ChangeStats(List{row});
}

void TownFixture::MakeRich(std::uint32_t level, std::uint32_t rank)
{
    // Writes a complete row without reading the old one, so changes made earlier with
    // ChangeStats() are lost; call that afterwards to adjust single values.
    AccountManager::Instance().ChangeStats(Value(List{Record{{"goldFish", 987654321},
                                                             {"purrweed", 123456789},
                                                             {"cash", 555555555},
                                                             {"paymentTime", "2026-03-11 12:00:00"},
                                                             {"level", level},
                                                             {"experiencePoints", 0},
                                                             {"health", 100},
                                                             {"maxHealth", 100},
                                                             {"stamina", 100},
                                                             {"maxStamina", 100},
                                                             {"attack", 10},
                                                             {"defense", 10},
                                                             {"unallocatedStats", 0},
                                                             {"rank", rank},
                                                             {"rank_rewards_time", "2026-03-11 00:00:00"}}}));
}

void TownFixture::SeeEveryNote(TutorialManager::Step unseen)
{
    TutorialManager& tutorial = TutorialManager::Instance();
    // A step is a pointer to a flag of the manager. Each one listed is written, so the unseen step
    // is set to false even if it was true before: given FarmComplete, that one is cleared and the
    // other eleven are set. The default of nullptr matches none, which sets all twelve. A step
    // missing from this list keeps its value.
    for (const TutorialManager::Step step :
         {&TutorialManager::IntroComplete, &TutorialManager::RaidsComplete, &TutorialManager::SellComplete,
          &TutorialManager::FarmComplete, &TutorialManager::WeaponsComplete, &TutorialManager::BattleComplete,
          &TutorialManager::EmpireComplete, &TutorialManager::PetsComplete, &TutorialManager::GuantletComplete,
          &TutorialManager::DailiesComplete, &TutorialManager::FriendsComplete, &TutorialManager::StatsComplete})
        tutorial.*step = step != unseen;
}

} // namespace Tests
