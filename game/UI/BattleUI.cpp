/*
 * Draws the strip above a fight: a panel for each side with name, picture, rank and health, and
 * the banners that fly in beneath it. SetupPanel styles and fills a panel once, and the update
 * methods later change only its contents. A new defender is first handed over through Defender and
 * appears when an update method is called. All banners go through ShowBanner, which animates the
 * letters, removes the text and then calls back, and that callback is how the fight moves on.
 */
#include "game/UI/BattleUI.h"

#include "engine/Helpers/FilterHelper.h"
#include "engine/Helpers/TextFieldHelper.h"
#include "engine/Managers/AudioManager/AudioManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/BattleManager.h"
#include "game/Managers/RankRewardsManager.h"
#include "game/Strings/Strings.h"
#include "game/UI/Look.h"
#include "platform/Data/Numbers.h"
#include "platform/Text/SplitText.h"
#include "platform/Tweens/Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace BosswickCom {

/// How one kind of banner moves in.
struct BannerLook
{
    std::string_view glow;
    // The time one letter takes, not the whole banner.
    double seconds;
    // A reference, so the property it names must outlive the look.
    const Property& from;
    // Added to a letter's final place to get its start: -100 is above it for Y and to its left for
    // X.
    double offset;
};

namespace {

constexpr double PIECE_DELAY = 0.05;
constexpr double BIG_SIZE = 54;
constexpr double PICTURE_MARGIN = 20;
constexpr double HEALTH_SECONDS = 0.5;

/// Empty for a maximum of 0, and never beyond its frame.
double Share(std::uint32_t health, std::uint32_t maximum)
{
    // The cast keeps the fraction: 150 of 200 gives 0.75, where whole numbers would give 0. Health
    // of 250 of 200 is held at 1.
    return maximum > 0 ? std::min(1.0, static_cast<double>(health) / maximum) : 0;
}

/// A fraction is cut; a negative or missing rank (cops, creatures) is the worst there is.
std::uint32_t WholeRank(double rank)
{
    constexpr double LARGEST = std::numeric_limits<std::uint32_t>::max();
    // NaN needs its own test, since it fails every comparison, and converting a value outside the
    // target's range is undefined. So 7.9 becomes 7, while -1 becomes the largest number.
    return std::isnan(rank) || rank < 0 || rank >= LARGEST ? std::numeric_limits<std::uint32_t>::max()
                                                           : static_cast<std::uint32_t>(rank);
}

Ref<RankReward> BandOf(double rank)
{
    return RankRewardsManager::Instance().GetReward(rank);
}

/// "Underboss Rank: 5"
std::string RankLine(const RankReward& band, double rank)
{
    return Text(band.NameID()).Text() + " " + Text(Strings::RANK_TEXT).Text() + ": " + NumberToText(rank);
}

/// Stretched over the frame, inside its margin, as the frame's second child.
void ShowPicture(Sprite& frame, const BattleMember& fighter)
{
    Sprite& picture = *fighter.SpriteImage();
    const Rect area = frame.OwnBounds();
    // Width and height are set separately, so the proportions may change: a frame of 120 by 140
    // gives a picture of 100 by 120, with 10 left free on each side.
    picture.SetWidth(area.width - PICTURE_MARGIN);
    picture.SetHeight(area.height - PICTURE_MARGIN);
    frame.AddChild(picture);
    CenterIn(picture, area);
    FilterHelper::dropShadowFilter(picture);
}

void ShowName(Sprite& panel, const BattleMember& fighter)
{
    panel.Field("nameTf").SetText(fighter.NameTextfield()->Text());
}

void ShowHealth(Sprite& panel, const BattleMember& fighter, bool isAnimated)
{
    Sprite& health = panel.Child("healthMc");
    // The numbers change at once, while the bar takes half a second to follow: at 150 of 200 it
    // eases towards a scale of 0.75.
    health.Field("totalHealthTF").SetText(std::to_string(fighter.Health()) + "/" + std::to_string(fighter.MaxHealth()));
    Sprite& bar = health.Child("healthBar");
    const double share = Share(fighter.Health(), fighter.MaxHealth());
    if (isAnimated)
        Tween::Of(bar, HEALTH_SECONDS).To(Property::SCALE_X, share).Eased(Ease::QuadOut);
    else
        bar.SetScaleX(share);
}

void SetupPanel(Sprite& panel, const BattleMember& fighter)
{
    TextField& name = panel.Field("nameTf");
    name.SetFormat(Text(Strings::NAME_FORMAT).Format());
    name.SetEmbedsFonts(false);
    ShowName(panel, fighter);
    FilterHelper::glowFilter(name, "339933", 1, 4, 4, 3);

    ShowPicture(panel.Child("imageHolder"), fighter);

    // Styled even while empty, so that a later gauntlet boss with a title shows it alike.
    TextField& rank = panel.Field("rankTf");
    rank.SetAutoSize(AutoSize::Center);
    rank.SetEmbedsFonts(false);
    rank.SetTakesPointer(false);
    FilterHelper::dropShadowFilter(rank);
    FilterHelper::glowFilter(rank, "ff0000", 1, 4, 4, 3);
    // Without a band there is no name to take a format from, so the line stays empty.
    if (const Ref<RankReward> band = BandOf(fighter.Rank())) {
        rank.SetFormat(Text(band->NameID()).Format());
        rank.SetText(RankLine(*band, fighter.Rank()));
    } else {
        rank.SetText("");
    }

    Sprite& health = panel.Child("healthMc");
    ShowHealth(panel, fighter, false);
    FilterHelper::dropShadowFilter(health.Field("totalHealthTF"));
    SetLabel(health.Field("HpTF"), Text(Strings::HPTEXT));
}

const BannerLook FIGHT{"ffff00", 2, Property::Y, -100};
const BannerLook VICTORY{"29a329", 2.5, Property::Y, -100};
const BannerLook RANK_UP{"ff1a1a", 2.2, Property::X, -100};
const BannerLook DEFEAT{"ff0000", 2, Property::Y, -100};

} // namespace

BattleUI::BattleUI(Ref<BattleMember> attacker, Ref<BattleMember> defender)
    : _attacker(std::move(attacker)), _defender(std::move(defender)), _battleHeder(Clip::Create("BattleHeader"))
{
    AddChild(*_battleHeder);
    SetupAttackerHeader();
    SetupDefenderHeader();
}

Sprite& BattleUI::AttackerPanel() const
{
    return _battleHeder->Child("attackerUIHolder");
}

Sprite& BattleUI::DefenderPanel() const
{
    return _battleHeder->Child("DefenderUIHolder");
}

void BattleUI::SetupAttackerHeader()
{
    SetupPanel(AttackerPanel(), *_attacker);
}

void BattleUI::SetupDefenderHeader()
{
    SetupPanel(DefenderPanel(), *_defender);
}

void BattleUI::updateAttackerHeader()
{
    ShowHealth(AttackerPanel(), *_attacker, true);
}

void BattleUI::updateDefenderHeader()
{
    ShowHealth(DefenderPanel(), *_defender, true);
}

// Refreshes name, picture and rank without going through SetupPanel, which would apply the formats
// and filters again. Health is not touched; updateDefenderHeader shows it.
void BattleUI::UpdateDefnderHeaderInfo()
{
    Sprite& panel = DefenderPanel();
    ShowName(panel, *_defender);

    Sprite& frame = panel.Child("imageHolder");
    // Index 1 is the previous fighter's picture; left in place, it would stay beneath the new one.
    // The check covers a frame that has none.
    if (frame.ChildCount() > 1)
        frame.RemoveChild(frame.ChildAt(1));
    ShowPicture(frame, *_defender);

    const Ref<RankReward> band = BandOf(_defender->Rank());
    panel.Field("rankTf").SetText(band ? RankLine(*band, _defender->Rank()) : "");
}

void BattleUI::Defender(Ref<BattleMember> defender)
{
    // Changes nothing on screen by itself.
    _defender = std::move(defender);
}

void BattleUI::ShowCatFightTF(Callback<> callback)
{
    ShowBanner(FIGHT, Text(Strings::CAT_FIGHT_TEXT), std::move(callback));
}

void BattleUI::ShowWaveTF(const std::string& waveNumber, Callback<> callback)
{
    ShowBanner(FIGHT, Text(Strings::WAVE_TEXT).Plus(" " + waveNumber), std::move(callback));
}

void BattleUI::ShowVictoryTF(Callback<> callback)
{
    ShowBanner(VICTORY, Text(Strings::VICTORY_TEXT).Sized(BIG_SIZE), std::move(callback));
}

/// Lower numbers are better ranks, so beating a fighter ranked above the winner earns the beaten rank.
void BattleUI::ShowVictoryTFWithRankTF(Callback<> callback)
{
    // The callback goes with this banner alone; the rank-up banner gets none, so the fight moves
    // on once.
    const double bottom = ShowBanner(VICTORY, Text(Strings::VICTORY_TEXT).Sized(BIG_SIZE), std::move(callback));
    const BattleManager& battle = BattleManager::Instance();
    if (!battle.Attacker() || !battle.Defender())
        return;
    const std::uint32_t winner = WholeRank(battle.Attacker()->Rank());
    const std::uint32_t beaten = WholeRank(battle.Defender()->Rank());
    // A winner ranked 12 who beats rank 5 sees the rank-up, but one who beats rank 20 does not. An
    // opponent without a rank counts as the largest number and so never earns one, and rank 0 is
    // left out.
    if (beaten > 0 && beaten < winner)
        ShowRankUp(beaten, bottom);
}

void BattleUI::ShowDefeatTF(Callback<> callback)
{
    ShowBanner(DEFEAT, Text(Strings::DEFEAT_TEXT).Sized(BIG_SIZE), std::move(callback));
}

/// A beaten rank that no band holds leaves the title line blank.
void BattleUI::ShowRankUp(std::uint32_t beatenRank, double top)
{
    AudioManager::Instance().playSoundFX(AudioConstants::COLLECT_FX);
    const Ref<RankReward> band = BandOf(beatenRank);
    TextAsset text = Text(Strings::RANK_UP_TEXT)
                         .Plus(" " + std::to_string(beatenRank) + "\n" + (band ? Text(band->NameID()).Text() : ""));
    text.Format().align = Align::Center;
    // Starting at the victory banner's bottom edge puts this one right under it.
    ShowBanner(RANK_UP, text, nullptr, top);
}

void BattleUI::RemoveAll()
{
    RemoveChildren();
}

/// The letters land one after another, 0.05 s apart; blanks and line breaks are no letters and take no time. The
/// split owns the completion, so a banner taken off with the strip calls nobody back.
double BattleUI::ShowBanner(const BannerLook& banner, const TextAsset& text, Callback<> callback,
                            std::optional<double> top)
{
    const Ref<TextField> field = TextFieldHelper::CreateTextBox(text.Text(), text.Format());
    field->SetAutoSize(AutoSize::Center);
    // Width and Height are read before the field is added, so the banner has no part in them.
    // Without a given top, a strip 120 high and a field 60 high put it at 150, half its height
    // below the strip.
    field->SetPosition((Width() - field->Width()) / 2, top.value_or(Height() + field->Height() / 2));
    AddChild(*field);
    FilterHelper::dropShadowFilter(field);
    FilterHelper::glowFilter(field, banner.glow, 1, 4, 4, 10);

    const Ref<SplitText> split = New<SplitText>(*field);
    Timeline timeline(*split);
    const std::vector<Ref<DisplayObject>> pieces = split->Children();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        DisplayObject& piece = *pieces[i];
        // Letter i starts at i times 0.05 s, so ten letters of 2 s each end at 0.45 + 2 = 2.45 s.
        // Each one runs from its offset, invisible, to the place it has now.
        timeline.Insert(piece, banner.seconds, static_cast<double>(i) * PIECE_DELAY)
            .From(banner.from, banner.from.Get(piece) + banner.offset)
            .From(Property::ALPHA, 0)
            .Eased(Ease::ElasticOut);
    }
    // A plain pointer, because the split holds the closure: a Ref to the split in there would keep
    // it alive in a cycle.
    SplitText* const owner = split.Get();
    timeline.OnComplete({owner, [owner, field, callback = std::move(callback)] {
                             owner->Undo();
                             field->RemoveFromParent();
                             // Comes last, when the text is gone, so the next banner never meets
                             // this one.
                             callback();
                         }});
    // The bottom edge, for a banner to be placed below.
    return field->Y() + field->Height();
}

} // namespace BosswickCom
