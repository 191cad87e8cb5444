/*
 * Checks how AccountManager turns server replies into the player's account and what it tells its
 * callers. A test starts a request, settles it by script name with Answer or Refuse, and then
 * compares the trail of words written by the callbacks, the reports of errors and the account
 * itself. Reading the trail or the reports also empties them, so a later check sees just what
 * happened since the last one. The account belongs to a shared manager, so its state carries over
 * from one step of a test to the next.
 */
#include "tests/Support/CannedGameTest.h"

#include "engine/Managers/EventManager/EventManager.h"
#include "game/Managers/AccountManager.h"
#include "game/Managers/CatsManager.h"
#include "game/Managers/OpponentsManager.h"
#include "platform/Data/Json.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;
using testing::IsEmpty;

struct AccountTest : CannedGameTest
{
    AccountManager& Accounts() { return AccountManager::Instance(); }
    const BosswickAccount& Account() { return *Accounts().Account(); }

    Callback<AccountManager::Failure> NoteFailure()
    {
        // Turns the two kinds of failure into different words, so that a trail shows which one the
        // caller was told.
        return Callback<AccountManager::Failure>::Unowned([this](AccountManager::Failure failure) {
            Write(failure == AccountManager::Failure::NoAccount ? "none" : "failed");
        });
    }

    void GetInfo(const std::string& word = "info") { Accounts().GetAccountInfo("100001", Note(word), NoteFailure()); }
};

TEST_F(AccountTest, ReadsTheAccountRowByTheGamesRules)
{
    GetInfo();
    EXPECT_EQ(Sent("AccountInfo.php"), (Record{{"id", "100001"}}));
    // The row mixes texts and numbers for numeric fields. Both are read, and a whole-number field
    // drops its fraction: 7.9 goldfish become 7, while the cash keeps its 12.75.
    Answer("AccountInfo.php",
           AccountReply(
               {{"level", "12"}, {"cash", "12.75"}, {"goldFish", 7.9}, {"cat_idFK", "4"}, {"tutorial_complete", "0"}}));
    EXPECT_EQ(Trail(), "info");
    const AccountStats& stats = Account().Stats();
    EXPECT_EQ(stats.Level(), 12U);
    EXPECT_EQ(stats.Currency().Cash(), 12.75);
    EXPECT_EQ(stats.Currency().GoldFish(), 7U);
    EXPECT_EQ(Account().CatID(), 4U);
    EXPECT_EQ(Account().Token(), "tok");
    EXPECT_FALSE(Account().isTutorialComplete());
    ASSERT_TRUE(Account().Jail());
    EXPECT_FALSE(Account().Jail()->IsInJail());
    EXPECT_FALSE(Account().Jail()->LeaveTime());
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(AccountTest, AFlagIsFalseOnlyWhenItEqualsZero)
{
    // The comparison with zero is a loose one: an empty text and false count as zero, but null and
    // an absent value do not, so a flag that is null reads as set.
    const std::pair<Value, bool> cases[] = {{0, false}, {"0", false}, {"", false},     {false, false},
                                            {1, true},  {"1", true},  {Value(), true}, {nullptr, true}};
    for (const auto& [flag, isSet] : cases) {
        GetInfo();
        Record changes{{"tutorial_complete", flag}};
        Answer("AccountInfo.php", AccountReply(changes));
        EXPECT_EQ(Account().isTutorialComplete(), isSet) << Json::Write(flag);
    }
}

TEST_F(AccountTest, NoAccountIsToldApartFromAFailedRequest)
{
    // An empty list, an empty text, null and a missing key are four ways of saying that there is
    // no account. They lead to the same answer and are not worth an error report.
    for (const std::string_view reply :
         {R"({"Account": [], "Jail": []})", R"({"Account": ""})", R"({"Account": null})", R"({})"}) {
        GetInfo();
        Answer("AccountInfo.php", reply);
        EXPECT_EQ(Trail(), "none") << reply;
    }
    EXPECT_THAT(TakeReports(), IsEmpty());

    GetInfo();
    Refuse("AccountInfo.php");
    EXPECT_EQ(Trail(), "failed");
    EXPECT_THAT(TakeReports(), ElementsAre(testing::StartsWith("AccountManager.AccountInfo_Failed: ")));
    // None of the replies above held an account, so there is still none to find after the refusal.
    EXPECT_FALSE(Accounts().Account());
}

TEST_F(AccountTest, AReplyThatCannotBeReadIsReportedAndKeepsTheAccount)
{
    LoadAccount();
    // Kept to compare identity: a failed reply must leave this very object in place, not an equal
    // copy of it.
    const Ref<BosswickAccount> before = Accounts().Account();
    // In turn: a date that is no date, a word for a number, a list for a number, a row with just
    // an id, a reply that is a list, and an account given as an object instead of a list of rows.
    const std::string cases[] = {
        AccountReply({{"last_login", "yesterday"}}),
        AccountReply({{"level", "twelve"}}),
        AccountReply({{"cash", List{}}}),
        R"({"Account": [{"id": "100001"}], "Jail": []})",
        R"([1, 2])",
        R"({"Account": {"id": "100001", "token": "tok"}, "Jail": []})",
    };
    for (const std::string& reply : cases) {
        GetInfo();
        Answer("AccountInfo.php", reply);
        EXPECT_EQ(Trail(), "failed") << reply;
        // The account rows carry the player's token, so the report may describe the failure but
        // must not quote the token.
        EXPECT_THAT(TakeReports(),
                    ElementsAre(AllOf(testing::StartsWith("AccountInfo_Complete: "), Not(testing::HasSubstr("tok")))))
            << reply;
        EXPECT_EQ(Accounts().Account(), before);
    }
    GetInfo();
    Answer("AccountInfo.php", AccountReply({{"last_login", "yesterday"}}));
    EXPECT_THAT(TakeReports(), ElementsAre("AccountInfo_Complete: Could not convert: yesterday to Date."));
}

TEST_F(AccountTest, AJailWithoutServerTimeFailsTheWholeReply)
{
    GetInfo();
    // The three dates of the account are valid, which leaves the jail's serverTime as the cause.
    // Its null is converted as an empty text, hence the two spaces in the expected message.
    Answer(
        "AccountInfo.php",
        R"({"Account": [{"id": "1", "name": "A", "last_login": "2026-05-07 12:00:00", "paymentTime": "2026-05-07 12:00:00",
              "rank_rewards_time": "2026-05-07 12:00:00"}],
              "Jail": [{"isInJail": 1, "serverTime": null, "leaveTime": null, "leaveCost": 5}]})");
    EXPECT_EQ(Trail(), "failed");
    EXPECT_THAT(TakeReports(), ElementsAre("AccountInfo_Complete: Could not convert:  to Date."));
}

TEST_F(AccountTest, ChangeStatsReplacesOnlyTheStatisticsAndAnnouncesOnce)
{
    LoadAccount();
    // Registered after LoadAccount, so the trail holds just the announcement that ChangeStats
    // makes.
    EventManager::addStaticListener(AccountManager::STATS_CHANGED, Hear("changed"));
    Accounts().ChangeStats(Json::Parse(StatsBlock({{"level", 13}, {"goldFish", "9"}})));
    EXPECT_EQ(Trail(), "changed");
    EXPECT_EQ(Account().Stats().Level(), 13U);
    EXPECT_EQ(Account().Stats().Currency().GoldFish(), 9U);
    EXPECT_EQ(Account().ID(), "100001");
    EXPECT_EQ(Account().Name(), "Tom");
    EXPECT_EQ(Account().PetID(), 2U);
    EXPECT_TRUE(Account().Jail());

    // No row, no list, and a row with an unreadable date. Each one throws before the statistics
    // are replaced, so the level stays 13, and the empty trail below shows that listeners hear
    // nothing.
    for (const std::string_view block : {"[]", "{}", R"([{"paymentTime": "soon"}])"}) {
        EXPECT_NE(ErrorOf([&] { Accounts().ChangeStats(Json::Parse(block)); }), "no error") << block;
        EXPECT_EQ(Account().Stats().Level(), 13U);
    }
    EXPECT_EQ(Trail(), "");
}

TEST_F(AccountTest, OverlappingRequestsShareOnePairOfCallbacks)
{
    GetInfo("first");
    // Takes the place of the first request's callbacks. The first reply to arrive therefore calls
    // "second" and uses the callbacks up, and the other reply calls nobody.
    GetInfo("second");
    Answer("AccountInfo.php", AccountReply());
    EXPECT_EQ(Trail(), "second");
    Answer("AccountInfo.php", AccountReply());
    EXPECT_EQ(Trail(), "");

    Accounts().RenameAccount({{"id", "100001"}, {"token", "tok"}, {"name", "Tomcat"}}, Note("renamed"));
    // Passes no callback of its own, yet its reply arrives first and sets off the one left by the
    // rename. The rename's own reply then finds nothing to call.
    Accounts().SetTutorialComplete();
    EXPECT_EQ(Sent("TutorialComplete.php"), (Record{{"id", "100001"}}));
    Answer("TutorialComplete.php", AccountReply({{"name", "Tomcat"}}));
    EXPECT_EQ(Trail(), "renamed");
    EXPECT_EQ(Account().Name(), "Tomcat");
    Answer("AccountRename.php", AccountReply({{"name", "Tomcat"}}));
    EXPECT_EQ(Trail(), "");
}

TEST_F(AccountTest, ARenameWithoutAnAccountChangesNothing)
{
    LoadAccount();
    // A rename has no failure callback. A reply without an account is passed over in silence,
    // while the refusal further down leaves a report; in both cases the old name stays and
    // "renamed" is not written.
    for (const std::string_view reply : {R"({"Account": []})", R"({"Account": ""})", R"({"Account": null})"}) {
        Accounts().RenameAccount({{"id", "100001"}, {"token", "tok"}, {"name", "X"}}, Note("renamed"));
        Answer("AccountRename.php", reply);
        EXPECT_EQ(Account().Name(), "Tom");
    }
    EXPECT_EQ(Trail(), "");
    EXPECT_THAT(TakeReports(), IsEmpty());

    Accounts().RenameAccount({{"id", "100001"}, {"token", "tok"}, {"name", "X"}}, Note("renamed"));
    Refuse("AccountRename.php");
    EXPECT_EQ(Trail(), "");
    EXPECT_EQ(Account().Name(), "Tom");
    EXPECT_THAT(TakeReports(), ElementsAre(testing::StartsWith("AccountManager.AccountRename_Failed: ")));
}

TEST_F(AccountTest, AManagerIsReachedOnlyThroughItsInstance)
{
    // Makes sure that the shared instance exists before a second one is attempted.
    Accounts();
    EXPECT_EQ(ErrorOf([] { New<AccountManager>(); }),
              "Error: Instantiation failed: Use AccountManager.getInstance() instead of new.");
}

TEST_F(AccountTest, APetThatIsNotEquippedIsToldToTheCaller)
{
    LoadAccount();
    Accounts().SetAccountPet("5", Note("equipped"), Note("failed"));
    EXPECT_EQ(Sent("EquipPet.php"), (Record{{"id", "100001"}, {"petId", "5"}, {"token", "tok"}}));
    Answer("EquipPet.php", AccountReply({{"pet_idFK", 5}}));
    EXPECT_EQ(Trail(), "equipped");
    EXPECT_EQ(Account().PetID(), 5U);

    Accounts().SetAccountPet("6", Note("equipped"), Note("failed"));
    // Both ways of failing reach the caller, but just the refusal is reported, so two words in the
    // trail go with one report.
    Answer("EquipPet.php", R"({"Account": []})");
    Accounts().SetAccountPet("6", Note("equipped"), Note("failed"));
    Refuse("EquipPet.php");
    EXPECT_EQ(Trail(), "failed failed");
    EXPECT_THAT(TakeReports(), ElementsAre(testing::StartsWith("AccountManager.AccountPet_Failed: ")));
}

TEST_F(AccountTest, AnInsertAppliesItsOpponentsAndTellsAFailure)
{
    Accounts().InsertNewAccount("100001", "Tom & Co", "3", Note("inserted"), NoteFailure());
    EXPECT_EQ(Sent("InsertAccount.php"), (Record{{"id", "100001"}, {"name", "Tom & Co"}, {"catFK", "3"}}));
    // The three inserts are settled one after another as refused, without an account and accepted,
    // which gives "failed none inserted". Unlike a refused GetAccountInfo, a refused insert leaves
    // no report here.
    Refuse("InsertAccount.php");
    Accounts().InsertNewAccount("100001", "Tom", "3", Note("inserted"), NoteFailure());
    Answer("InsertAccount.php", R"({"Account": []})");
    Accounts().InsertNewAccount("100001", "Tom", "3", Note("inserted"), NoteFailure());
    Answer("InsertAccount.php", AccountReply());
    EXPECT_EQ(Trail(), "failed none inserted");
    EXPECT_THAT(TakeReports(), IsEmpty());
}

TEST_F(AccountTest, AnInsertReplacesTheOpponentsOnlyOnceItHasTakenTheAccountAndJailRows)
{
    // The opponent below has cat 1, so that cat is put in the catalogue first.
    CatsManager::Instance().AddCat(Json::Parse(R"({"id": 1})"));
    // Starts with a comma and brings the closing brace of the whole reply, so it can be joined to
    // an object that is still open.
    const std::string opponents = R"(, "Opponents": [{"id": "7", "name": "Al", "cat_idFK": 1}]})";
    const std::string withoutJail = R"({"Account": [{"id": "100001", "name": "Tom"}])" + opponents;
    Accounts().InsertNewAccount("100001", "Tom", "3", Note("inserted"), NoteFailure());
    Answer("InsertAccount.php", withoutJail);
    EXPECT_EQ(Trail(), "failed");
    EXPECT_TRUE(OpponentsManager::Instance().OpponentsArray().empty());
    EXPECT_THAT(TakeReports(), ElementsAre(testing::StartsWith("AccountInsert_Complete: Jail")));

    std::string whole = AccountReply();
    // Swaps the last brace for the fragment, which closes the object again: {"a": 1} would become
    // {"a": 1, "Opponents": [...]}.
    whole.replace(whole.rfind('}'), 1, opponents);
    Accounts().InsertNewAccount("100001", "Tom", "3", Note("inserted"), NoteFailure());
    Answer("InsertAccount.php", whole);
    EXPECT_EQ(Trail(), "inserted");
    ASSERT_EQ(OpponentsManager::Instance().OpponentsArray().size(), 1U);
}

TEST_F(AccountTest, JailingAndTheStatisticsReadWaitForNothing)
{
    LoadAccount();
    Accounts().JailAccount("4");
    EXPECT_EQ(Sent("JailAccount.php"), (Record{{"id", "100001"}, {"copId", "4"}, {"token", "tok"}}));
    // Sent while the jailing request is still unanswered; its reply is applied all the same.
    Accounts().GetAccountStats(Note("stats"));
    EXPECT_EQ(Sent("AccountStats.php"), (Record{{"id", "100001"}}));
    EventManager::addStaticListener(AccountManager::STATS_CHANGED, Hear("changed"));
    Answer("AccountStats.php", StatsBlock({{"level", 30}}));
    // The listener for STATS_CHANGED stays silent: this read tells its own caller and makes no
    // announcement, unlike ChangeStats.
    EXPECT_EQ(Trail(), "stats");
    EXPECT_EQ(Account().Stats().Level(), 30U);
}

} // namespace
