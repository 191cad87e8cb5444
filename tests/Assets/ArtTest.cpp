/*
 * Checks the drawn art against what the game's code expects of it, by making clips by class name
 * and then playing or measuring them. The fight clips must have their moves and loops and leave a
 * scaled health bar alone. The layout tests repeat the sums that place fighters, pins and
 * tooltips, and compare the resulting rectangles. The last two look up named fields and search the
 * SVG sources for elements that are not allowed.
 */
#include "engine/DisplayObjects/AnimatedMC.h"
#include "platform/Core/Assets.h"
#include "platform/Text/TextField.h"
#include "tests/Support/RunTest.h"

namespace Tests {
namespace {

using namespace Platform;
using TidbitEngine::AnimatedMC;
using Names = std::vector<std::string>;

class ArtTest : public RunTest
{};

const Names CREATURES{"Rat", "Goblin", "Knight"};
const Names PETS{"PetCat", "PetDog", "CowGirl", "CowBoy", "Ninja", "NinjaGirl", "Jack", "Robot"};

TEST_F(ArtTest, EveryMoveOfAFightCallsBackAndEveryLoopGoesOn)
{
    struct Cast
    {
        Names classes;
        Names moves;
        Names loops;
    };
    // These must match the frame labels in the clips letter for letter, odd spellings included.
    const Names abilities{"StandShooting", "FireBall", "GernadeThrow", "PowerUp", "AirStrike"};
    // Each row tries every one of its classes with every one of its moves and loops. A row that
    // leaves out the loops gets an empty list, and the loop over them does nothing.
    const std::vector<Cast> table{
        {{"BattleCat"}, {"Punch", "SpinKick", "HighKick", "RoundKick", "UpperCut", "Death"}, {"Idle", "Walking"}},
        {{"BattleCat"}, abilities},
        {CREATURES, {"Attack", "Death"}, {"Idle", "Walking"}},
        {CREATURES, abilities},
        {PETS, {"Death"}, {"Idle", "Ability"}},
        {{"HealSpell"}, {"Heal"}},
    };

    for (const auto& [classes, moves, loops] : table) {
        for (const std::string& className : classes) {
            const auto body = TheStage().AddChild(New<AnimatedMC>(className));
            for (const std::string& move : moves) {
                // Plays from one label to its partner, such as "Punch" to "PunchEnd", and notes
                // the move when called back. Reading the trail also empties it, so each move is
                // judged alone: a callback that does not come within the 1.5 seconds fails here.
                body->Animation()->playOnce(move, move + "End", Note(move));
                Host().Wait(1500);
                EXPECT_EQ(Trail(), move) << className;
            }
            for (const std::string& loop : loops) {
                body->Clip()->PlayFrom(loop);
                Host().Wait(100);
                // The playhead may be on a frame without a label at this moment, so wait for one
                // that has a label. If the clip had run on past its loop, the label found would be
                // another one.
                EXPECT_TRUE(Host().WaitUntil([&] { return !body->Clip()->CurrentLabel().empty(); }, 5000));
                EXPECT_EQ(body->Clip()->CurrentLabel(), loop) << className;
            }
            body->RemoveFromParent();
        }
    }
}

TEST_F(ArtTest, NoMoveRefillsAHealthBar)
{
    for (const char* className : {"BattleCat", "Rat", "Goblin", "Knight"}) {
        const auto fighter = Clip::Create(className);
        DisplayObject& bar = fighter->Child("healthMc").Child<DisplayObject>("healthBar");
        const Rect full = bar.Bounds();
        // Halved before the frames are visited, so that a frame which sets the bar's size itself
        // would show up as a changed width. The expected rectangle keeps its x, so the bar must
        // also shrink towards its left edge.
        bar.SetScaleX(0.5);
        for (const FrameLabel& label : fighter->Labels())
            fighter->StopAt(label.frame);
        EXPECT_EQ(bar.Bounds(), (Rect{full.x, full.y, full.width / 2, full.height})) << className;
    }
}

TEST_F(ArtTest, SixFightersWithPetsAndNamesFitOnEachSideBetweenTheHeaderAndTheAbilityBar)
{
    constexpr double HEADER = 120;
    constexpr double ABILITY_BAR = 90;
    constexpr double NAME = 22;
    const double half = Stage::AREA.width / 2;
    const double height = Stage::AREA.height - HEADER - ABILITY_BAR;

    double widestPet = 0;
    // Pets are measured once and the widest stands for them all: if it fits, the narrower ones do
    // too.
    for (const std::string& pet : PETS)
        widestPet = std::max(widestPet, Clip::Create(pet)->Width());

    for (const bool isDefender : {false, true}) {
        // The attackers' formation lies a third of its width from the left edge, the defenders' mirrored on the right.
        const auto formation = TheStage().AddChild(Clip::Create("BattleFormation"));
        const double third = formation->Width() / 3;
        formation->SetPosition(isDefender ? Stage::AREA.width - third : third,
                               (Stage::AREA.height - formation->Height()) / 2);
        // The flip turns about the clip's own origin, so the slots of the defenders run leftwards
        // from the position set above.
        formation->SetScaleX(isDefender ? -1 : 1);
        ASSERT_EQ(formation->ChildCount(), 6);
        // The half of the stage that belongs to this side, without the strips of the header and
        // the ability bar.
        const PixelRect side = PixelRect::Covering({isDefender ? half : 0, HEADER, half, height});

        for (const std::string className : {"BattleCat", "Rat", "Goblin", "Knight"}) {
            SCOPED_TRACE(className + (isDefender ? " defending" : " attacking"));
            const Rect body = Clip::Create(className)->Bounds();
            // Only the cat brings a pet; for the others the pet's place has no width.
            const double pet = className == "BattleCat" ? widestPet : 0;
            std::vector<PixelRect> taken;
            for (const auto& slot : formation->Children()) {
                // Measured in the stage's coordinates, so that the shift and the mirroring of the
                // formation are already in it.
                const Rect mark = slot->BoundsIn(TheStage());
                const double left = mark.Center().x - body.width / 2;
                // The fighter's middle lies on the top edge of the mark. With a mark at y 300 and
                // a body 100 high it reaches from 250 to 350, and the name above it starts at 228.
                const double top = mark.y - body.height / 2;
                // An attacker's pet stands behind it; a defender's is put its own width right of the fighter's left.
                const Rect petPlace{isDefender ? left + pet : left - pet, top, pet, body.height};
                const PixelRect place = PixelRect::Covering({left, top - NAME, body.width, body.height + NAME})
                                            .Union(PixelRect::Covering(petPlace));
                // A rectangle equals its intersection with the side only if it lies wholly inside
                // it.
                EXPECT_EQ(place.Intersection(side), place);
                // Each place is compared with all those before it and then joins them, so every
                // pair of the six is tested once.
                for (const PixelRect& other : taken)
                    EXPECT_TRUE(place.Intersection(other).IsEmpty());
                taken.push_back(place);
            }
        }
        formation->RemoveFromParent();
    }
}

TEST_F(ArtTest, EveryBuyerHasAPinOfItsOwnWithRoomForATooltip)
{
    constexpr Point TOOLTIP{260, 150};
    const auto map = Clip::Create("WorldMap");
    // The panel stands on the bottom edge of the stage with the map centred in it, and this is the
    // map's top. With a stage 600 high, a panel of 500 and a map of 400 it is 600 - 450 = 150,
    // which is the panel's top at 100 plus a margin of 50.
    const double panelTop = Stage::AREA.height - (Clip::Create("ContentHolder")->Height() + map->Height()) / 2;

    std::vector<PixelRect> taken;
    for (int buyer = 1; buyer <= 34; ++buyer) {
        SCOPED_TRACE(buyer);
        const Sprite& pin = map->Child("pin" + std::to_string(buyer));
        EXPECT_EQ(pin.ClassName(), "MapPinBtn");
        for (const PixelRect& other : taken)
            EXPECT_TRUE(PixelRect::Covering(pin.Bounds()).Intersection(other).IsEmpty());
        taken.push_back(PixelRect::Covering(pin.Bounds()));

        // With the map's top at 150, a pin at (200, 100) that is 30 wide puts the tooltip's left
        // at 200 + 60 - 130 - 15 = 115 and its top at 150 + 100 - 150 + 10 = 110. It must lie on
        // the stage whole.
        const PixelRect tooltip = PixelRect::Covering({pin.X() + 2 * pin.Width() - TOOLTIP.x / 2 - 15,
                                                       panelTop + pin.Y() - TOOLTIP.y + 10, TOOLTIP.x, TOOLTIP.y});
        EXPECT_EQ(tooltip.Intersection(PixelRect::Covering(Stage::AREA)), tooltip);
    }
}

TEST_F(ArtTest, TheSharedClipsHaveTheFieldsThatScreensFill)
{
    // The lookup itself is the test: it fails when finding the name throws.
    for (const char* className : {"ButtonTextfield", "ClaimAllBtn", "Ribbon", "WindowNameHolder", "AbilityCooldown"})
        EXPECT_NO_THROW(Clip::Create(className)->Field("tf")) << className;
    for (const char* className : {"BuyBtnCash", "BuyBtnGoldfish"})
        EXPECT_NO_THROW(Clip::Create(className)->Field("costTF")) << className;
    for (const char* className : {"SquareFrame", "SquareFrameMD"})
        EXPECT_NO_THROW(Clip::Create(className)->Child("nameFrame").Field("nameTF")) << className;
    for (const char* className : {"ContentHolder", "RewardsItemHolder"})
        EXPECT_NO_THROW(Clip::Create(className)->Child("nameHolder").Field("tf")) << className;
    EXPECT_NO_THROW(Clip::Create("RewardsItemHolder")->Field("totalTF"));
    EXPECT_NO_THROW(Clip::Create("SaleTag")->Field("saleTF"));
}

TEST_F(ArtTest, PicturesUseNothingThatABrowserDrawsOtherwise)
{
    for (const auto& [path, file] : Assets::Current().ByPath()) {
        // The tags are left open so that they match with or without attributes. Files that do not
        // end in .svg pass whatever they contain.
        for (const char* element : {"<text", "<filter", "<image", "<style", "<script", "<foreignObject"})
            EXPECT_FALSE(path.ends_with(".svg") && file->bytes.find(element) != std::string::npos) << path << element;
    }
}

} // namespace
} // namespace Tests
