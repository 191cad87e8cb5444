/*
 * Fills a gallery with a card for each gauntlet and takes a click on Go through a stamina check, a
 * request for the battle and its setup to the battle screen. Topping up attempts is a second path,
 * which enters through the overrides of AttemptsContent. Both put the loading window up before
 * their request, and an outcome that stays on this panel closes it and builds the cards again from
 * the manager's records.
 */
#include "game/Content/GauntletContent.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Content/CardParts.h"
#include "game/Content/TitledCard.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/BattleManager.h"
#include "game/Managers/GauntletManager.h"
#include "game/Screens/BattleScreen.h"
#include "game/Screens/ScreenChange.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/UI/TutorialManager.h"
#include "game/Windows/NoticeWindow.h"
#include "game/Windows/StaminaShopWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Numbers.h"

namespace BosswickCom {
namespace {

constexpr double CARD_WIDTH = 250;
constexpr double LINE_MARGIN = 10;
constexpr Point TOP_UP_SIZE{100, 40};
constexpr double TOP_UP_GAP = 10;
constexpr double GO_WIDTH = 150;

GauntletManager& Gauntlets()
{
    return GauntletManager::Instance();
}

const AccountStats& Stats()
{
    return AccountManager::Instance().Account()->Stats();
}

} // namespace

GauntletContent::GauntletContent() : AttemptsContent({1, 3, 35, 35}, "gauntletId")
{
    SetupGallery();
}

void GauntletContent::ResetGauntlets()
{
    SetupGallery();
}

double GauntletContent::PurrweedEstimate(std::uint32_t level, std::uint32_t bosses)
{
    // Dividing by 2.0 keeps the half of an odd count: level 10 with 5 bosses gives 10 * 5 * 2.5 =
    // 125, where whole division would give 100. The cast comes first, so the product cannot
    // overflow 32 bits.
    return static_cast<double>(level) * bosses * (bosses / 2.0);
}

void GauntletContent::AddCards(ObjectGallery& gallery)
{
    for (const Ref<Gauntlet>& gauntlet : CardParts::ByNumericId(Gauntlets().Gauntlets()))
        gallery.AddItem(gauntlet->ID(), *Card(*gauntlet));
}

Ref<Sprite> GauntletContent::Card(const Gauntlet& gauntlet)
{
    const auto card = New<TitledCard>(CARD_WIDTH, Text(Strings::GUANTLET_BTN_TEXT).Plus(" " + gauntlet.ID()));
    const Ref<TextField> bosses = card->AddLine(
        CardParts::Label(Text(Strings::ENEMIES_TEXT).Plus(":" + std::to_string(gauntlet.NumberOfBosswicks()))));
    CardParts::FitCentred(*bosses, CARD_WIDTH - LINE_MARGIN);
    card->AddReward(NumberToText(PurrweedEstimate(Stats().Level(), gauntlet.NumberOfBosswicks())));
    card->AddAttempts(gauntlet.Attempts(), gauntlet.AttemptsCost(), TOP_UP_SIZE, TOP_UP_GAP,
                      {this, &GauntletContent::AddAttempts_Clicked}, gauntlet.ID());
    card->AddLine(CardParts::Label(Text(Strings::STATEXT).Plus(": " + std::to_string(gauntlet.StaminaCost()))));
    // True for gauntlet "1" alone, and only until the account's tutorial or this step of it is
    // complete.
    const bool pointsAt = gauntlet.ID() == "1" && !AccountManager::Instance().Account()->isTutorialComplete() &&
                          !TutorialManager::Instance().GuantletComplete;
    card->Finish({gauntlet.LevelUnlocked(),
                  gauntlet.Attempts() > 0,
                  GO_WIDTH,
                  {this, &GauntletContent::GoGauntlet_Clicked},
                  gauntlet.ID(),
                  pointsAt});
    return card;
}

std::optional<std::uint32_t> GauntletContent::AttemptsCost(const std::string& id) const
{
    // An unknown id gives no cost at all, which a caller can tell apart from a cost of zero.
    if (const Ref<Gauntlet> gauntlet = Gauntlets().GetGauntlet(id))
        return gauntlet->AttemptsCost();
    return std::nullopt;
}

void GauntletContent::BuyAttempts(const Payload& payload)
{
    BeginLoading();
    Gauntlets().AddGauntletAttempts(payload, {this, &GauntletContent::AddGauntletAttempts_Complete},
                                    {this, &GauntletContent::AddGauntletAttempts_Complete});
}

/// Also after a failure, which the manager has reported.
void GauntletContent::AddGauntletAttempts_Complete()
{
    PurchaseEnded();
    // The cards are rebuilt while the loading window still stands over them.
    ResetGauntlets();
    CloseLoading();
}

void GauntletContent::GoGauntlet_Clicked(Event& click)
{
    const Ref<Gauntlet> gauntlet = Gauntlets().GetGauntlet(click.CurrentTarget<SpriteAsButton>().ID());
    if (!gauntlet)
        return;
    // For a cost of 20, a player with 20 stamina goes in, one with 5 of at most 30 is shown the
    // shop, and one whose maximum is 15 gets the notice, since even a full bar would not be
    // enough.
    if (Stats().Stamina() >= gauntlet->StaminaCost()) {
        BeginLoading(click);
        Gauntlets().GetBattleInfo(gauntlet->ID(), {this, &GauntletContent::GauntletInfo_Complete},
                                  {this, &GauntletContent::GauntletInfoFailed});
    } else if (Stats().MaxStamina() < gauntlet->StaminaCost()) {
        WindowManager::Instance().CreateWindow(
            *New<NoticeWindow>(Text(Strings::NOT_ENOUGH_STAMINA_TEXT).Filled({gauntlet->StaminaCost()})));
    } else {
        OpenWindow<StaminaShopWindow>();
    }
}

void GauntletContent::GauntletInfo_Complete()
{
    CloseLoading();
    // The window is closed before this test, so both outcomes leave the screen clear.
    if (!BattleManager::Instance().SetupGauntlet()) {
        // A gauntlet without bosses leaves its Go button answering again.
        ResetGauntlets();
        return;
    }
    // Reached only once the battle is set up, so a player who stays with the cards keeps the
    // music.
    AudioManager::Instance().stopSong(AudioConstants::MOBSTER);
    ScreenChange::RollOverWhenFree<BattleScreen>();
}

void GauntletContent::GauntletInfoFailed()
{
    CloseLoading();
    // BeginLoading took the listeners off the clicked Go button; only new cards make it answer
    // again.
    ResetGauntlets();
}

} // namespace BosswickCom
