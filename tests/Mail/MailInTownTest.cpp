/*
 * Plays the mail window inside the whole town, once for the course of the claims and once for the
 * layout of the rows. The first test loses fights so that stamina is short, which makes potions
 * claimable, then claims one potion and after it all of them, reading stamina, inbox and mark
 * after each step. The second puts its own gifts into MailManager and measures the boxes in each
 * row. Both open the window with the mail button of the left bar, so the town has to be shown
 * first.
 */
#include "../Shell/TownFixture.h"
#include "MailView.h"

#include "engine/Assets/ObjectGallery/ObjectGallery.h"
#include "engine/Managers/AudioManager/AudioManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/BattleManager.h"
#include "game/Managers/MailManager.h"
#include "game/Managers/OpponentsManager.h"
#include "game/UI/LeftButtonsUI.h"
#include "game/UI/TutorialManager.h"
#include "game/Windows/Window.h"
#include "game/Windows/WindowManager.h"
#include "platform/Display/Bitmap.h"
#include "platform/Display/StageView.h"
#include "platform/Text/TextField.h"

#include <algorithm>

namespace {

using namespace BosswickCom;
using namespace Tests;
using namespace MailView;

/// The friends' potions, claimed from the town against the stand-in.
struct MailInTownTest : TownFixture
{
    MailInTownTest() { AudioManager::Instance().addSoundFX("CollectShiny", AudioConstants::COLLECT_FX); }

    // Returns a reference into the account, so a test that compares before and after has to copy
    // the number first, as the first test does with the stamina.
    static const AccountStats& Stats() { return AccountManager::Instance().Account()->Stats(); }

    /// Loses a fight against a rival, which costs stamina; the results show the statistics as the fight left them.
    void Fight()
    {
        BattleManager& battle = BattleManager::Instance();
        const std::string rival = OpponentsManager::Instance().OpponentsArray().front()->ID();
        // The fight's data has to arrive before its result is sent, so each request gets its own
        // Wait(0).
        battle.GetBattleData(AccountManager::Instance().Account()->ID(), rival, Note("ready"), Note("failed"));
        Host().Wait(0);
        // The reply's statistics go to the account here, which is where Stats() and SmallPotion
        // read the lowered stamina.
        battle.DoBattleResults(false, Callback<const Value&>::Unowned([this](const Value& reply) {
                                   AccountManager::Instance().ChangeStats(reply["AccountStats"]);
                                   Write("fought");
                               }),
                               Note("failed"));
        Host().Wait(0);
        // BattleManager is shared, so the squad is emptied before the next fight starts.
        battle.RemoveAllSquadMembers();
        // Reading the trail also empties it: a second fight expects these two words again, not
        // four. A "failed" from either request would show here too.
        EXPECT_EQ(Trail(), "ready fought");
    }

    /// Whether the left bar marks its mail button.
    static bool MailMarked()
    {
        // The mark is a child of the bar and not of the button, so only its place tells which
        // button it belongs to: both boxes are taken in stage coordinates and must overlap.
        const auto& bar = Cast<Sprite>(*Platform::StageView().Find("LeftButtonsUI"));
        const Rect mail = Platform::StageView().Find(LeftButtonsUI::MAIL_BTN)->BoundsIn(TheStage());
        for (const Ref<DisplayObject>& child : bar.Children())
            if (child->ClassName() == "ExclamationPoint" && !child->BoundsIn(TheStage()).Intersection(mail).IsEmpty())
                return true;
        return false;
    }

    /// The sender of a potion that fills less than the stamina lacks, on the first page.
    static std::string SmallPotion()
    {
        // The comparison is strict, so the claim leaves stamina short. At 20 of 30 a potion of 5
        // qualifies, while one of 10 would fill the stamina and dim the buttons. Senders on
        // another page are passed over because their buttons cannot be clicked; with no match the
        // result is empty.
        const std::vector<std::string> shown = Rows();
        for (const Ref<Mail>& mail : MailManager::Instance().MailArray())
            if (mail->ItemAmount() < Stats().MaxStamina() - Stats().Stamina() &&
                std::find(shown.begin(), shown.end(), mail->SenderID()) != shown.end())
                return mail->SenderID();
        return "";
    }
};

TEST_F(MailInTownTest, PotionsAreClaimedOneAndAllAndTheMarkGoesOnlyWhenNothingIsLeft)
{
    // A page holds three rows, so the "1 of 2" expected below needs at least four gifts.
    ASSERT_GE(MailManager::Instance().MailArray().size(), 4U) << "The friends' gifts of the first day.";
    ShowMainAsItIs();
    EXPECT_FALSE(MailMarked()) << "A new player's stamina is full.";

    // Stamina has to lack more than one small potion gives, or the single claim would already take
    // the mark away.
    Fight();
    Fight();
    ShowMainAsItIs();
    ASSERT_TRUE(MailMarked());
    ClickOn(LeftButtonsUI::MAIL_BTN);
    Host().Wait(500);
    EXPECT_EQ(Sounds(), "ButtonClick");
    EXPECT_EQ(Pages(), "1 of 2");
    EXPECT_EQ(ClaimAllLook(), "glowing");
    Shot("mail-town");
    ClickOn("nextPage");
    Shot("mail-town-page-2");
    ClickOn("prevPage");

    // Picked after the return to the first page, since SmallPotion looks only at the rows shown at
    // that moment.
    const std::string sender = SmallPotion();
    ASSERT_FALSE(sender.empty());
    const std::size_t gifts = MailManager::Instance().MailArray().size();
    const std::uint32_t stamina = Stats().Stamina();
    ClickOn(ClaimTarget(sender));
    // The reply is taken in only when the host runs, so the loading window can be seen between the
    // click and the Wait(0).
    EXPECT_TRUE(IsLoading());
    Host().Wait(0);
    EXPECT_FALSE(IsLoading());
    EXPECT_EQ(Sounds(), "CollectShiny");
    EXPECT_GT(Stats().Stamina(), stamina);
    EXPECT_EQ(MailManager::Instance().MailArray().size(), gifts - 1);
    EXPECT_TRUE(MailMarked()) << "The stamina is still short.";
    EXPECT_EQ(ClaimAllLook(), "glowing");

    // The server opens gifts until the stamina is full, and keeps the rest.
    ClickOn("claimAllBtn");
    Host().Wait(0);
    EXPECT_EQ(Stats().Stamina(), Stats().MaxStamina());
    EXPECT_FALSE(MailManager::Instance().MailArray().empty());
    EXPECT_EQ(ClaimAllLook(), "dimmed 0.5");
    // Rows() covers just the page shown; gifts on a further page are not looked at.
    for (const std::string& row : Rows())
        EXPECT_EQ(ClaimLook(row), "dimmed 0.7") << row;
    EXPECT_FALSE(MailMarked());
    Shot("mail-town-claimed");
}

TEST_F(MailInTownTest, ALongNameAndANineDigitGiftStayInsideTheirRow)
{
    ShowMainAsItIs();
    const auto gift = [](std::string_view sender, std::string_view name, std::string_view type) {
        return Record{
            {"sender_id", sender}, {"senderName", name}, {"senderCatId", 12},   {"item_id", 1},
            {"itemNameID", "Tea"}, {"type", type},       {"amount", 987654321}, {"expireDate", "2026-03-17 12:00:00"}};
    };
    // Three gifts fit on one page, so every row can be measured without paging. The sender ids
    // serve as the names of the gallery items below.
    MailManager::Instance().ResetMail(List{gift("1", "Bartholomew Fig", "Potion"), gift("2", "Wilhelmina Puss", "Hat"),
                                           gift("3", "WWWWWWWWWWWWWWW", "Potion")});
    ClickOn(LeftButtonsUI::MAIL_BTN);
    Host().Wait(500);
    Shot("mail-long-names");

    auto& gallery = Cast<ObjectGallery>(*Platform::StageView().Find("ObjectGallery"));
    for (const char* sender : {"1", "2", "3"}) {
        SCOPED_TRACE(sender);
        auto& row = Cast<Sprite>(gallery.GetGalleryItem(sender)->DisObject());
        const TextField& name = row.Child("nameHolder").Field("tf");
        // Width catches a name that runs out of its field, height one that wraps onto more lines
        // than the field holds.
        EXPECT_LE(name.TextWidth(), name.Width());
        EXPECT_LE(name.TextHeight(), name.Height());

        // Left to right: the square with the cat in it, what came and its picture, and the claim button, none over
        // another.
        std::vector<Rect> parts;
        // Left out are the two texts, the row's first child, which lies behind the rest, and
        // bitmaps, since the cat's picture is meant to lie over its square.
        for (const Ref<DisplayObject>& child : row.Children())
            if (child->Name() != "nameHolder" && child->Name() != "totalTF" && child.Get() != &row.ChildAt(0) &&
                !dynamic_cast<Bitmap*>(child.Get()))
                parts.push_back(child->Bounds());
        // Once sorted by left edge, comparing neighbours is enough. Boxes from 0 to 40, 50 to 90
        // and 95 to 130 pass; if the second reached to 96, the check would fail at i = 2.
        std::sort(parts.begin(), parts.end(), [](const Rect& a, const Rect& b) { return a.x < b.x; });
        // Stops the test when the filter finds too few parts, as the loop would then prove little
        // and back() needs at least one.
        ASSERT_GE(parts.size(), 3U);
        for (std::size_t i = 1; i < parts.size(); ++i)
            EXPECT_LE(parts[i - 1].Right(), parts[i].x) << i;
        EXPECT_LE(parts.back().Right(), row.Width());
    }
}

} // namespace
