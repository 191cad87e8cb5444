#include "../Shell/TownFixture.h"
#include "DailiesFixture.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/AccountManager.h"
#include "game/Strings/Strings.h"
#include "game/UI/LeftButtonsUI.h"
#include "game/UI/Look.h"
#include "game/UI/UserInterface.h"
#include "platform/Display/StageView.h"
#include "platform/Text/TextField.h"
#include "standin/Store/Store.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::IsEmpty;
using testing::SizeIs;

/// The daily tasks of the stand-in's catalogue, played in a new player's town.
struct DailiesInTownTest : TownFixture
{
    DailiesInTownTest() { AudioManager::Instance().addSoundFX("CollectShiny", AudioConstants::COLLECT_FX); }

    /// Changes the saved account, as play would have changed it.
    void EditAccount(const std::function<void(StandIn::Account&)>& edit)
    {
        // Loads, changes and saves the account in the data directory. `value()` throws if the
        // player has not been saved there yet.
        StandIn::Store store(DataDir());
        StandIn::Account account = store.Load(std::string(PLAYER)).value();
        edit(account);
        store.Save(account);
    }

    // The wait lets the window finish fading in before a test reads or presses anything in it.
    void Open(std::string_view button)
    {
        ClickOn(button);
        Host().Wait(500);
    }

    static std::uint32_t Goldfish() { return AccountManager::Instance().Account()->Stats().Currency().GoldFish(); }

    /// Whether an exclamation mark lies on the left bar's rewards button.
    static bool HasRewardsMark()
    {
        const Rect button = Platform::StageView().Find(LeftButtonsUI::REWARDS_BTN)->BoundsIn(TheStage());
        // Marks on other buttons share the same name, so they are tried by number, #1, #2 and on,
        // until one is missing. A mark counts if its rectangle overlaps the button's; edges that
        // only touch do not. With a button from x 0 to 100, a mark from 90 to 110 overlaps, one
        // that starts at 100 does not.
        for (int nth = 1;; ++nth) {
            const auto* mark = Platform::StageView().Find("ExclamationPoint#" + std::to_string(nth));
            if (!mark)
                return false;
            const Rect on = mark->BoundsIn(TheStage());
            if (on.x < button.Right() && button.x < on.Right() && on.y < button.Bottom() && button.y < on.Bottom())
                return true;
        }
    }

    /// The row whose wording is that text.
    static Sprite& Row(std::string_view wording)
    {
        // A name in quotes finds a field by the text it shows.
        DisplayObject* field = Platform::StageView().Find("\"" + std::string(wording) + "\"");
        if (!field)
            throw Error("No task reads " + std::string(wording) + ".");
        // The text field sits in a holder inside the row, hence two steps up.
        return *field->Parent()->Parent();
    }

    static std::string Progress(std::string_view wording) { return Row(wording).Field("totalTF").Text(); }

    void ClickClaimOf(std::string_view wording)
    {
        const Rect button = FindClass(Row(wording), "ButtonTextfield")->BoundsIn(TheStage());
        ClickOn(std::to_string(button.x + button.width / 2) + "," + std::to_string(button.y + button.height / 2));
        // Gives the host a turn to bring in the reply, so callers can check the result at once.
        Host().Wait(0);
    }

    static std::string Field(std::string_view name)
    {
        return Cast<TextField>(*Platform::StageView().Find(name)).Text();
    }

    /// The tutorial's overlays on the HUD: sprites that hold a picture and an arrow.
    static std::vector<Sprite*> Overlays()
    {
        std::vector<Sprite*> overlays;
        // Overlays are known by their build alone: exactly two children, the second a
        // `TutorialArrow`. Only direct children of the HUD are looked at.
        for (const Ref<DisplayObject>& child : Hud().Children()) {
            auto* sprite = dynamic_cast<Sprite*>(child.Get());
            if (sprite && sprite->ChildCount() == 2 && sprite->ChildAt(1).ClassName() == "TutorialArrow")
                overlays.push_back(sprite);
        }
        return overlays;
    }

    static std::string Speech()
    {
        const auto* speech = dynamic_cast<TextField*>(Platform::StageView().Find("speechTF"));
        return speech ? speech->Text() : "";
    }
};

TEST_F(DailiesInTownTest, TasksDoneInTheTownAreClaimedOneAndAllAndTheMarkGoesWithTheLast)
{
    SeeEveryNote();
    // Twenty-five fights won finish both fighting tasks; one ticket more finishes the lottery's.
    EditAccount([](StandIn::Account& account) {
        account.today.deeds["WinFight"] = 25;
        account.today.deeds["Lottery"] = 4;
    });
    ASSERT_GE(AccountManager::Instance().Account()->Stats().Currency().Cash(), 50);
    ShowMain();
    Open(LeftButtonsUI::LOTTERY_BTN);
    ClickOn("enterLottoBtn");
    ClickOn("qtyInputTf");
    // Selects what the quantity field already holds, so the typed 1 replaces it instead of being
    // added to it.
    Host().Send(Input::KeyDown{Key::SelectAll});
    Host().Send(Input::Text{"1"});
    ClickOn("confirmBtn");
    Host().Wait(0);
    ClickOn("closeBtn");

    // A new town counts its marks afresh.
    ShowMain();
    ASSERT_TRUE(HasRewardsMark());
    Open(LeftButtonsUI::REWARDS_BTN);
    // Drops the sounds made so far, so the next check hears only the claim.
    Sounds();
    Shot("dailies-claimable");
    // Three rows fit a page, so nine tasks make three pages.
    EXPECT_EQ(Field("currPageTF") + " of " + Field("maxPageTF"), "1 of 3") << "Nine tasks.";
    EXPECT_EQ(Progress("Win 3 cat fights"), "3/3");
    EXPECT_EQ(Progress("Buy 3 farm tools"), "0/3");

    const std::uint32_t goldfish = Goldfish();
    ClickClaimOf("Win 3 cat fights");
    EXPECT_EQ(Sounds(), "CollectShiny");
    EXPECT_EQ(Goldfish(), goldfish + 40);
    EXPECT_TRUE(HasRewardsMark()) << "Twenty fights and the lottery wait still.";
    EXPECT_FALSE(Shows("\"Win 3 cat fights\"")) << "A claimed task leaves the list.";

    ClickOn("claimAllBtn");
    Host().Wait(0);
    // The 40 came from the single claim; 150 and 20 come from the two finished tasks that Claim
    // all takes together, 210 in all.
    EXPECT_EQ(Goldfish(), goldfish + 40 + 150 + 20);
    EXPECT_FALSE(HasRewardsMark()) << "At once, with the window still open.";
    EXPECT_FALSE(Shows("LoadingWindow"));
    EXPECT_THAT(TakeStandInLog(), IsEmpty());
}

TEST_F(DailiesInTownTest, TheDailiesNoteSendsTheTownOnToTheSquadBar)
{
    SeeEveryNote(&TutorialManager::DailiesComplete);
    TutorialManager& tutorial = TutorialManager::Instance();
    // Leaves the friends step undone as well, so the chain has somewhere to go once the dailies
    // note is confirmed.
    tutorial.FriendsComplete = false;
    ShowMain();
    ASSERT_EQ(tutorial.Interface.Get(), &Hud());
    ASSERT_THAT(Overlays(), SizeIs(1));

    Open(LeftButtonsUI::REWARDS_BTN);
    EXPECT_EQ(Speech(), Text(Strings::DAILY_REWARDS_HELP_TEXT).Text());
    EXPECT_EQ(Cast<Sprite>(*Platform::StageView().Find("goBtn")).Field("tf").Text(), Text(Strings::OK_TEXT).Text());
    ClickOn("goBtn");
    Host().Wait(0);
    EXPECT_TRUE(tutorial.DailiesComplete);
    // The count is one before and after, because one overlay goes as another comes. Only the
    // arrow's place, checked below, proves that it is the new one.
    ASSERT_THAT(Overlays(), SizeIs(1)) << "The rewards button's overlay has gone.";
    // Both rectangles are taken in the HUD's coordinates, so that their centres can be compared.
    const Rect squad = Platform::StageView().Find("SquadMembersUI")->BoundsIn(Hud());
    const Rect arrow = Overlays()[0]->ChildAt(1).BoundsIn(Hud());
    EXPECT_DOUBLE_EQ(arrow.x + arrow.width / 2, squad.x + squad.width / 2);

    ClickOn("closeBtn");
    Host().Wait(500);
    Shot("dailies-town-after-note");

    Open(LeftButtonsUI::REWARDS_BTN);
    EXPECT_EQ(Speech(), "") << "The note shows once.";
}

TEST_F(DailiesInTownTest, OpenedBeforeTheChainReachedItTheNoteOnlyMarksItsStep)
{
    // No notes are marked as seen here, so the tutorial starts at its beginning and the first
    // press of `goBtn` leads to the raids step.
    ShowMain();
    Host().Wait(500);
    ClickOn("goBtn");
    ASSERT_THAT(Overlays(), SizeIs(1)) << "Over the raids button.";

    Open(LeftButtonsUI::REWARDS_BTN);
    EXPECT_EQ(Speech(), Text(Strings::DAILY_REWARDS_HELP_TEXT).Text());
    ClickOn("goBtn");
    Host().Wait(0);
    EXPECT_TRUE(TutorialManager::Instance().DailiesComplete);
    // Unlike in the test before, the tutorial lets go of the HUD: the step counts as done, but no
    // overlay follows and the raids one goes too.
    EXPECT_FALSE(TutorialManager::Instance().Interface);
    EXPECT_THAT(Overlays(), IsEmpty()) << "No next step starts from the note.";
}

} // namespace
