/*
 * Builds the screen once, in the constructor, from the shared pieces of FeatureScreen; the rank
 * heading is the one piece made here, and update() asks for the town's song.
 */
#include "game/Screens/OpponentsScreen.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Content/BattleContent.h"
#include "game/Content/CardParts.h"
#include "game/Managers/AccountManager.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "platform/Display/Stage.h"

namespace BosswickCom {
namespace {

constexpr double RANK_Y = 10;

} // namespace

OpponentsScreen::OpponentsScreen() : FeatureScreen("OpponentsScreenBG")
{
    AddBackArrow();
    AddRankHeader();
    AddBoard(Strings::BATTLE_BTN_TEXT);
    AddHelpButton(Strings::BATTLE_HELP_TEXT);
    AddPanel(New<BattleContent>(), Panel::Narrowed);
    ShowNote(&TutorialManager::BattleComplete, Strings::BATTLE_HELP_TEXT, Strings::OK_TEXT);
    Wire();
}

void OpponentsScreen::update()
{
    AudioManager::Instance().playSong(AudioConstants::MOBSTER);
}

void OpponentsScreen::AddRankHeader()
{
    const TextAsset title = Text(Strings::YOUR_RANK_TEXT).Plus(": ");
    const Ref<TextField> heading = AddChild(CardParts::Label(title));
    // The value returned here becomes the top of the rank line, so the second line still follows
    // the first when RANK_Y or the heading's format changes.
    const double bottom = CardParts::PlaceCentred(*heading, Stage::AREA.width, RANK_Y);
    // Read once, while the screen is built; the label does not follow a later change of rank.
    const std::string rank = std::to_string(AccountManager::Instance().Account()->Stats().Rank());
    CardParts::PlaceCentred(*AddChild(CardParts::Label(rank, title.Format())), Stage::AREA.width, bottom);
}

} // namespace BosswickCom
