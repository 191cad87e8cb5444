/*
 * Sets up what the tests of the small windows share: texts, account, lottery, potions and sounds
 * go into the managers, and then a screen is shown for the windows to open on. The constructor
 * does all this before a test's body runs, so a test changes only the fields it is about, for
 * instance through `SetLottery`. The other methods read back what the stage and the window manager
 * hold.
 */
#include "ShopsFixture.h"
#include "tests/Support/Street.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/LotteryManager.h"
#include "game/Managers/PotionsManager.h"
#include "game/Windows/WindowManager.h"
#include "platform/Clips/Clip.h"
#include "platform/Display/StageView.h"
#include "platform/Text/TextField.h"

namespace Tests {

using namespace BosswickCom;

ShopsFixture::ShopsFixture()
{
    // Tests compare with these exact words. Numbered places are filled in when shown: for potion 2
    // the question reads "Restore up to 20 stamina for 40 goldfish?".
    LoadTexts({{"LotteryText", "Lottery"},
               {"DrawingDateText", "Next draw:"},
               {"PastWinnerText", "Last winner:"},
               {"JackpotText", "Jackpot"},
               {"TotalEntriesText", "Tickets sold:"},
               {"EntryFeeText", "Each ticket"},
               {"EntryText", "Enter"},
               {"StaminaShopText", "Stamina shop"},
               {"STAText", "STA"},
               {"SipOfMilkText", "Sip of Milk"},
               {"SaucerOfCreamText", "Saucer of Cream"},
               {"TunaTonicText", "Tuna Tonic"},
               {"NineLivesBrewText", "Nine Lives Brew"},
               {"BuyPotionConfirmText", "Restore up to {0} stamina for {1} goldfish?"},
               {"BuyPotionsHelpText", "Potions restore stamina."},
               {"NewsBtnText", "News"},
               {"WelcomeText", "Welcome!"},
               {"NewsResultsText", "{0} took {1} purrweed and {2} cash."},
               {"NotEnoughCashText", "Short of cash."},
               {"NotEnoughGoldfishText", "Short of goldfish."},
               {"LoadingText", "Loading"},
               {"QuantityText", "How many?"},
               {"ConfirmText", "Confirm"},
               {"HelpText", "Help"}});
    LoadAccount();
    SetLottery();
    // Out of order, as a reader may have left the live list.
    for (const int id : {3, 1, 4, 2}) {
        // Names stand in the order of the ids, hence `id - 1`: potion 3 takes `NAMES[2]`, an
        // amount of 30 and a price of 60. An id outside 1 to 4 would read beyond the array, so a
        // fifth potion needs a fifth name.
        constexpr std::string_view NAMES[] = {"SipOfMilkText", "SaucerOfCreamText", "TunaTonicText",
                                              "NineLivesBrewText"};
        PotionsManager::Instance().AddPotionItem(
            Platform::Record{{"id", id}, {"name_id", NAMES[id - 1]}, {"amount", 10 * id}, {"goldFishCost", 20 * id}});
    }
    SharedObjectManager::Instance().setSharedObject("PurrweedBosswick");
    AudioManager& audio = AudioManager::Instance();
    // The first argument is the name that the tests expect from `Sounds`, so renaming one here
    // means changing them too.
    audio.addSoundFX("ButtonClick", AudioConstants::BUTTON_CLICK);
    audio.addSoundFX("CloseButtonClick", AudioConstants::CLOSE_BUTTON_CLICK);
    audio.addSoundFX("ConfirmBtnClicked", AudioConstants::CONFIRM_BUTTON_CLICK);
    audio.addSoundFX("HelpButtonClick", AudioConstants::HELP_BUTTON_CLICK);
    // The container for the scenes goes on the stage before `ShowScreen` changes to the first of
    // them.
    ScreenManager::setSceneContainer(*TheStage().AddChild(New<Sprite>()));
    ShowScreen();
}

Platform::Record ShopsFixture::LotteryRow(const Platform::Record& changes)
{
    Platform::Record row{{"jackpotAmt", 150000},
                         {"entryFee", 100},
                         {"drawDate", "14 Mar at 20:00"},
                         {"pastWinner", "Whiskers"},
                         {"totalEntries", 340}};
    // Laid over the defaults key by key: a change of `entryFee` to 200 leaves the other four
    // fields as they are.
    for (const auto& [key, value] : changes)
        row.Set(key, value);
    return row;
}

void ShopsFixture::SetLottery(const Platform::Record& changes)
{
    // Starts from the defaults each time, so the changes of an earlier call do not carry over. The
    // row goes in a list, the form in which a reply brings it.
    LotteryManager::Instance().ResetInfo(Platform::List{LotteryRow(changes)});
}

void ShopsFixture::ShowScreen()
{
    ScreenManager::Instance().changeScene(*New<Street>());
}

std::string ShopsFixture::Shown(std::string_view target)
{
    // The target has to be on the stage and be a text field; ask `Shows` first where that is in
    // question.
    return Cast<TextField>(*Platform::StageView().Find(target)).Text();
}

std::size_t ShopsFixture::OpenWindows()
{
    // Windows lying over the one under test count as well, so 1 means that it alone is left.
    return WindowManager::Instance().OpenCount();
}

} // namespace Tests
