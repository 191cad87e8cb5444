/*
 * Prepares the stage, texts, account, sounds and managers that the selection screens need, and
 * gives their tests ways to fill lists and find card buttons. Rows go into a manager before a
 * screen is shown, and the screen then builds its cards from them. Many cards carry the same kind
 * of button, so one is found by its clip and id together and clicked through its place on the
 * stage.
 */
#include "SelectionFixture.h"

#include "engine/DisplayObjects/SpriteAsButton.h"
#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/CatsManager.h"
#include "game/Managers/GauntletManager.h"
#include "game/Managers/OpponentsManager.h"
#include "game/Managers/RaidsManager.h"
#include "platform/Data/Json.h"
#include "platform/Data/Numbers.h"
#include "platform/Display/StageView.h"
#include "platform/Text/TextField.h"

namespace Tests {
namespace {

using namespace BosswickCom;

// Searches depth first and returns the first match below the parent, or null. The parent itself is
// not tested.
Sprite* Search(const Sprite& parent, std::string_view clip, std::string_view id)
{
    for (const Ref<DisplayObject>& child : parent.Children()) {
        auto* sprite = dynamic_cast<Sprite*>(child.Get());
        // A hidden sprite is passed over with everything inside it, so a button in a hidden part
        // of the screen counts as missing.
        if (!sprite || !sprite->IsVisible())
            continue;
        // The child count is tested before the first child is read, since a button may be empty.
        if (const auto* button = dynamic_cast<const SpriteAsButton*>(sprite);
            button && button->ID() == id && button->ChildCount() > 0 && button->ChildAt(0).ClassName() == clip)
            return sprite;
        if (Sprite* found = Search(*sprite, clip, id))
            return found;
    }
    return nullptr;
}

} // namespace

SelectionFixture::SelectionFixture()
{
    // Tests compare against these words. The numbers in braces are filled in: "Add {0} tries for
    // {1}?" shows as "Add 2 tries for 6?".
    LoadTexts({{"LoadingText", "Loading"},
               {"GoText", "Go"},
               {"AttackText", "Attack"},
               {"YourRankText", "Your rank"},
               {"RankText", "Rank"},
               {"OkText", "Ok"},
               {"BattleHelpText", "Fight someone"},
               {"RaidsHelpText", "Raid something"},
               {"GuantletHelpText", "Run the gauntlet"},
               {"NotEnoughGoldfishText", "Too few goldfish"},
               {"NotEnoughStaminaText", "That takes {0} stamina"},
               {"AddRaidAttemptsConfirmText", "Add {0} tries for {1}?"},
               {"QuantityText", "How many?"},
               {"ConfirmText", "Yes"},
               {"WaveText", "Wave"},
               {"AttemptsText", "Tries:"},
               {"LevelUnlockedText", "Level"}});
    LoadAccount();
    SharedObjectManager::Instance().setSharedObject("PurrweedBosswick");
    AudioManager& audio = AudioManager::Instance();
    // The names given here are the ones that the tests read back as played sounds.
    audio.addSoundFX("ButtonClick", AudioConstants::BUTTON_CLICK);
    audio.addSoundFX("CloseButtonClick", AudioConstants::CLOSE_BUTTON_CLICK);
    audio.addSoundFX("ConfirmBtnClicked", AudioConstants::CONFIRM_BUTTON_CLICK);
    audio.addSoundFX("PagingBtnClick", AudioConstants::PAGE_BTN_CLICK);
    audio.addSong("Mobster", AudioConstants::MOBSTER);
    ScreenManager::setSceneContainer(*TheStage().AddChild(New<Sprite>()));
    // The opponents made below name cat 1, so it has to be known before their cards are built.
    CatsManager::Instance().AddCat(Json::Parse(R"({"id": 1})"));
}

void SelectionFixture::SetRaids(std::string_view rows)
{
    RaidsManager::Instance().ResetRaids(Json::Parse(rows));
}

void SelectionFixture::SetGauntlets(std::string_view rows)
{
    GauntletManager::Instance().ResetGauntlets(Json::Parse(rows));
}

void SelectionFixture::SetOpponents(const std::vector<int>& ranks)
{
    // The rank doubles as id and goes into the name: rank 7 becomes id "7" and "Rival 7". Equal
    // ranks would share an id, and a search would find just the first of them.
    List rows;
    for (const int rank : ranks)
        rows.push_back(Record{{"id", std::to_string(rank)},
                              {"name", "Rival " + std::to_string(rank)},
                              {"level", 12},
                              {"attack", 20.5},
                              {"defense", 90},
                              {"rank", rank},
                              {"cat_idFK", 1}});
    OpponentsManager::Instance().ResetOpponents(Value(std::move(rows)));
}

Sprite* SelectionFixture::FindButton(std::string_view clip, std::string_view id)
{
    return Search(Stage::Current(), clip, id);
}

void SelectionFixture::ClickButton(std::string_view clip, std::string_view id)
{
    Sprite* button = FindButton(clip, id);
    // A failed assert leaves this method but not the test that called it, which runs on without
    // the click.
    ASSERT_NE(button, nullptr) << "No " << clip << " answers as " << id;
    const Rect bounds = button->BoundsIn(Stage::Current());
    // Clicks the centre as "x,y" text: a button at x 100 with width 40 is clicked at 120. The
    // click goes to a place on the stage, so it also shows whether something covers the button.
    ClickOn(NumberToText(bounds.x + bounds.width / 2) + "," + NumberToText(bounds.y + bounds.height / 2));
}

std::string SelectionFixture::Message(std::string_view field)
{
    auto* shown = dynamic_cast<TextField*>(Platform::StageView().Find(field));
    // A missing field, or one that holds no text, gives words such as "(no maxPageTF)", so a
    // comparison fails with the name in its message.
    return shown ? shown->Text() : "(no " + std::string(field) + ")";
}

} // namespace Tests
