/*
 * Checks the three lists the squad manager holds: unlock slots, squad members and friends on
 * offer. Rows are parsed from JSON and added one at a time, and the tests then read the lists
 * back. The manager is shared through Instance(), so the exact sizes need its lists to be empty at
 * the start. A missing cat picture does not keep a row out, but a field that cannot be read does.
 */
#include "tests/Support/CannedGameTest.h"

#include "game/Managers/SquadMembersManager.h"
#include "platform/Data/Json.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;
using testing::IsEmpty;

struct SquadTest : CannedGameTest
{
    static SquadMembersManager& Squad() { return SquadMembersManager::Instance(); }
};

TEST_F(SquadTest, MembersKeepTheirSlotAndFriendsOnOfferHaveNone)
{
    // A slot's id is kept as text and a member's UnlockID() as a number, whichever form the row
    // uses. Here the number 2 becomes "2", while "2" in the member row below becomes 2.
    Squad().AddSquadMembersUnlockInfo(Json::Parse(R"({"id": 2, "cost": "40", "unlockLevel": "10"})"));
    Squad().AddSquadMember(Json::Parse(R"({"id": "200", "unlockInfo_id": "2", "name": "Kit", "level": "7",
        "health": 50, "maxHealth": "60", "attack": "14.5", "defense": 9, "cat_idFK": "3"})"));
    Squad().AddSquadMember(Json::Parse(R"({"id": "201", "unlockInfo_id": 9, "name": "Tab", "cat_idFK": 3})"));
    // This row names slot 2, yet UnlockID() must be 0, so a friend on offer does not take over the
    // slot in its row.
    Squad().AddSelectableSquadMember(
        Json::Parse(R"({"id": "300", "unlockInfo_id": 2, "name": "Mog", "level": 3, "cat_idFK": 4})"));

    ASSERT_EQ(Squad().UnlockInfo().size(), 1U);
    const SquadMemberUnlockInfo& slot = *Squad().UnlockInfo()[0];
    EXPECT_EQ(slot.ID(), "2");
    EXPECT_EQ(slot.Cost(), 40U);
    EXPECT_EQ(slot.LevelUnlocked(), 10U);

    // A member whose slot is unknown is still held; the squad bar shows it in no slot.
    ASSERT_EQ(Squad().SquadMembersArray().size(), 2U);
    const SquadMember& member = *Squad().SquadMembersArray()[0];
    EXPECT_EQ(member.ID(), "200");
    EXPECT_EQ(member.UnlockID(), 2U);
    EXPECT_EQ(member.Name(), "Kit");
    EXPECT_EQ(member.Level(), 7U);
    EXPECT_EQ(member.Health(), 50U);
    EXPECT_EQ(member.MaxHealth(), 60U);
    // Attack keeps its fraction, so 14.5 must not become 14.
    EXPECT_EQ(member.Attack(), 14.5);
    EXPECT_EQ(member.Defense(), 9);
    EXPECT_EQ(Squad().SquadMembersArray()[1]->UnlockID(), 9U);

    ASSERT_EQ(Squad().SelectableSquadMember().size(), 1U);
    EXPECT_EQ(Squad().SelectableSquadMember()[0]->Name(), "Mog");
    EXPECT_EQ(Squad().SelectableSquadMember()[0]->UnlockID(), 0U);
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(SquadTest, AFriendWithoutACatPictureIsKeptWithoutOneAndABadRowIsReported)
{
    // Neither 99 nor 0 has a cat picture. Both rows are kept all the same, and CatImage() is then
    // null, which a caller has to test for before using it.
    Squad().AddSquadMember(Json::Parse(R"({"id": "1", "unlockInfo_id": 1, "cat_idFK": 99})"));
    Squad().AddSelectableSquadMember(Json::Parse(R"({"id": "2", "cat_idFK": 0})"));
    EXPECT_THAT(TakeReports(), IsEmpty());
    ASSERT_EQ(Squad().SquadMembersArray().size(), 1U);
    EXPECT_FALSE(Squad().SquadMembersArray()[0]->CatImage());
    ASSERT_EQ(Squad().SelectableSquadMember().size(), 1U);
    EXPECT_FALSE(Squad().SelectableSquadMember()[0]->CatImage());
    // Empties both lists so that the counts below cover just the rows that follow.
    Squad().RemoveAllItems();

    // One bad row goes to each of the three lists, followed by a good one. Member 4 shows that a
    // refused row does not stop later rows from being added.
    Squad().AddSquadMember(Json::Parse(R"({"id": "3", "level": "high", "cat_idFK": 1})"));
    Squad().AddSelectableSquadMember(Json::Parse(R"([1])"));
    Squad().AddSquadMembersUnlockInfo(Json::Parse(R"({"id": 1, "cost": "a lot"})"));
    Squad().AddSquadMember(Json::Parse(R"({"id": "4", "unlockInfo_id": 1, "cat_idFK": 1})"));
    // The reports stand in the order of the calls. The second has no field name because the row is
    // a list and has no fields at all.
    EXPECT_THAT(TakeReports(), ElementsAre(R"(level is not a number: "high")", "A row is not a record: a list",
                                           R"(cost is not a number: "a lot")"));
    ASSERT_EQ(Squad().SquadMembersArray().size(), 1U);
    EXPECT_EQ(Squad().SquadMembersArray()[0]->ID(), "4");
    EXPECT_THAT(Squad().SelectableSquadMember(), IsEmpty());
    EXPECT_THAT(Squad().UnlockInfo(), IsEmpty());
}

TEST_F(SquadTest, EachReadOfACatImageIsANewBitmapOfTheCatsPicture)
{
    Squad().AddSquadMember(Json::Parse(R"({"id": "1", "unlockInfo_id": 1, "cat_idFK": 5})"));
    for (int friendNumber = 0; friendNumber < 3; ++friendNumber)
        Squad().AddSelectableSquadMember(Json::Parse(R"({"id": "2", "cat_idFK": 5})"));
    Squad().AddSelectableSquadMember(Json::Parse(R"({"id": "3", "cat_idFK": 6})"));

    const SquadMember& member = *Squad().SquadMembersArray()[0];
    // The image is read once into each variable, as another call would give another bitmap.
    const Ref<Bitmap> first = member.CatImage();
    const Ref<Bitmap> second = member.CatImage();
    EXPECT_NE(first, second);
    ASSERT_TRUE(first->Buffer());
    // Without a real size, two empty pictures could compare equal below and prove nothing.
    EXPECT_GT(first->Width(), 0);
    // The pixel buffers differ too, so drawing on one bitmap leaves the other as it was.
    EXPECT_NE(first->Buffer(), second->Buffer());
    const std::vector<std::uint32_t> pixels = first->Buffer()->ReadPixels();
    // The three friends with id "2" share cat 5 with the member and must have the same pixels.
    // Friend "3" has cat 6 and must differ, which rules out one common picture for every cat.
    for (const Ref<SquadMember>& candidate : Squad().SelectableSquadMember()) {
        if (candidate->ID() == "3")
            EXPECT_NE(candidate->CatImage()->Buffer()->ReadPixels(), pixels);
        else
            EXPECT_EQ(candidate->CatImage()->Buffer()->ReadPixels(), pixels);
    }
}

TEST_F(SquadTest, EmptyingTheFriendsKeepsTheSlots)
{
    Squad().AddSquadMembersUnlockInfo(Json::Parse(R"({"id": 1, "cost": 0, "unlockLevel": 1})"));
    Squad().AddSquadMembersUnlockInfo(Json::Parse(R"({"id": 2, "cost": 40, "unlockLevel": 10})"));
    Squad().AddSquadMember(Json::Parse(R"({"id": "1", "unlockInfo_id": 1, "cat_idFK": 1})"));
    Squad().AddSelectableSquadMember(Json::Parse(R"({"id": "2", "cat_idFK": 2})"));
    // Members and friends go together in this one call, while both slots must remain.
    Squad().RemoveAllItems();
    EXPECT_EQ(Squad().UnlockInfo().size(), 2U);
    EXPECT_THAT(Squad().SquadMembersArray(), IsEmpty());
    EXPECT_THAT(Squad().SelectableSquadMember(), IsEmpty());
}

TEST_F(SquadTest, TheGuardNamesTheManagerByItsOldName)
{
    // Makes sure the one instance exists, so that the New below is a second construction and meets
    // the guard.
    Squad();
    EXPECT_EQ(ErrorOf([] { New<SquadMembersManager>(); }),
              "Error: Instantiation failed: Use MadeMenManager.getInstance() instead of new.");
}

} // namespace
