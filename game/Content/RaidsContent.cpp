/*
 * Builds the raid cards and carries a click on Go through to the battle screen. The cards hold no
 * state of their own: they are drawn from the manager's raids, and a top-up or a failed start ends
 * in ResetRaids, which draws them again. A start that succeeds leaves for the raid battle instead.
 */
#include "game/Content/RaidsContent.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Content/CardParts.h"
#include "game/Content/TitledCard.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/BattleManager.h"
#include "game/Managers/RaidsManager.h"
#include "game/Screens/RaidBattleScreen.h"
#include "game/Screens/ScreenChange.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "game/UI/TutorialManager.h"

namespace BosswickCom {
namespace {

constexpr double CARD_WIDTH = 200;
constexpr double WAVE_SIZE = 18;
constexpr double LINE_MARGIN = 10;
constexpr double CREATURE_SIZE = 50;
constexpr Point TOP_UP_SIZE{80, 40};
constexpr double TOP_UP_GAP = 5;
constexpr double GO_WIDTH = 120;

RaidsManager& Raids()
{
    return RaidsManager::Instance();
}

} // namespace

RaidsContent::RaidsContent() : AttemptsContent({1, 3, 10, 5}, "raidId")
{
    SetupGallery();
}

void RaidsContent::ResetRaids()
{
    SetupGallery();
}

void RaidsContent::AddCards(ObjectGallery& gallery)
{
    for (const Ref<Raid>& raid : CardParts::ByNumericId(Raids().Raids()))
        gallery.AddItem(raid->ID(), *Card(*raid));
}

Ref<Sprite> RaidsContent::Card(const Raid& raid)
{
    const auto card = New<TitledCard>(CARD_WIDTH, Text(raid.NameID()));
    // A raid of 20 waves whose highest wave reached is 7 adds " 7/20"; the leading space parts the
    // figures from the word before them.
    const std::string waves =
        " " + std::to_string(Raids().GetHighestWave(raid.ID())) + "/" + std::to_string(raid.NumberOfWaves());
    const Ref<TextField> wave = CardParts::Label(Text(Strings::WAVE_TEXT).Sized(WAVE_SIZE).Plus(waves));
    CardParts::FitCentred(*wave, CARD_WIDTH - LINE_MARGIN);
    card->AddLine(wave);
    const Ref<Clip> creature = RaidsManager::GetMoviClip(raid.EnemyType());
    // A raid whose enemy type yields no clip still gets its card, just without a creature.
    if (creature) {
        creature->SetSize(CREATURE_SIZE, CREATURE_SIZE);
        creature->IgnorePointer();
        card->AddLine(creature, 0);
    }
    card->AddReward("0-" + std::to_string(raid.TotalPurrweed()));
    card->AddAttempts(raid.Attempts(), raid.AttemptsCost(), TOP_UP_SIZE, TOP_UP_GAP,
                      {this, &RaidsContent::AddAttempts_Clicked}, raid.ID());
    // Only raid 1 is pointed at, and only while the account's tutorial is unfinished and
    // RaidsComplete is not set.
    const bool pointsAt = raid.ID() == "1" && !AccountManager::Instance().Account()->isTutorialComplete() &&
                          !TutorialManager::Instance().RaidsComplete;
    const bool isLocked = card->Finish({raid.LevelUnlocked(),
                                        raid.Attempts() > 0,
                                        GO_WIDTH,
                                        {this, &RaidsContent::GoRaid_Clicked},
                                        raid.ID(),
                                        pointsAt});
    // Finish tells whether the card is locked, so the creature can be halted only after it; the
    // clip may be null here.
    if (isLocked && creature)
        creature->Stop();
    return card;
}

std::optional<std::uint32_t> RaidsContent::AttemptsCost(const std::string& id) const
{
    // An unknown id gives no value, which a caller can tell apart from a cost of 0.
    if (const Ref<Raid> raid = Raids().GetRaid(id))
        return raid->AttemptsCost();
    return std::nullopt;
}

void RaidsContent::BuyAttempts(const Payload& payload)
{
    Raids().AddRaidAttempts(payload, {this, &RaidsContent::AddRaidAttempts_Complete},
                            {this, &RaidsContent::AddRaidAttempts_Complete});
}

/// Also after a failure, which the manager has reported.
void RaidsContent::AddRaidAttempts_Complete()
{
    PurchaseEnded();
    ResetRaids();
}

void RaidsContent::GoRaid_Clicked(Event& click)
{
    // The raid is looked up afresh at the click, so the attempts tested are those the manager
    // holds now, not those of the time when the card was drawn.
    const Ref<Raid> raid = Raids().GetRaid(click.CurrentTarget<SpriteAsButton>().ID());
    if (!raid || raid->Attempts() == 0)
        return;
    // Loading begins before the request, and both StartRaid and RaidStartFailed close it, so
    // neither outcome leaves it standing.
    BeginLoading(click);
    BattleManager::Instance().GetRaidBattleData(AccountManager::Instance().Account()->ID(), raid->ID(),
                                                {this, &RaidsContent::StartRaid},
                                                {this, &RaidsContent::RaidStartFailed});
}

void RaidsContent::StartRaid()
{
    CloseLoading();
    AudioManager::Instance().stopSong(AudioConstants::MOBSTER);
    ScreenChange::RollOverWhenFree<RaidBattleScreen>();
}

void RaidsContent::RaidStartFailed()
{
    CloseLoading();
    ResetRaids();
}

} // namespace BosswickCom
