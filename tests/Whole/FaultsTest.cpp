#include "FaultsFixture.h"

namespace Tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr Fault ALL_FAULTS[] = {Fault::Refused, Fault::NoAnswer, Fault::ServerError, Fault::EmptyBody,
                                Fault::NotJson, Fault::CutOff,   Fault::EmptyObject, Fault::WrongTypes};

std::string_view LabelOf(const FaultRow& row, Fault fault)
{
    switch (fault) {
    case Fault::EmptyObject: return row.empty;
    case Fault::WrongTypes: return row.mistyped;
    default: return row.failed;
    }
}

} // namespace

/// Each script that the game requests, through each way in which its reply can go wrong: the game stays up, reports
/// what its label says without a secret, closes its loading window, and succeeds once the server answers well.
struct FaultsTest : FaultsFixture, testing::WithParamInterface<FaultRow>
{
    void CheckReports(const FaultRow& row, Fault fault)
    {
        const std::vector<std::string> reports = TakeReports();
        if (const std::string_view label = LabelOf(row, fault); !label.empty()) {
            EXPECT_THAT(reports, ElementsAre(StartsWith(std::string(label))));
        }
        ExpectNoSecretIn(reports);
    }
};

TEST_P(FaultsTest, TheGameSurvivesEveryBadReplyAndTheNextGoodOneWorks)
{
    const FaultRow& row = GetParam();
    for (const Fault fault : ALL_FAULTS) {
        if (row.isText && (fault == Fault::EmptyObject || fault == Fault::WrongTypes))
            continue;
        SCOPED_TRACE(NameOf(fault));
        network.Spoil(std::string(row.script), fault);
        row.ask(*this);
        Settle(fault);
        EXPECT_GE(network.TakeHits(), 1) << "The game did not ask.";
        EXPECT_THAT(TakeLog(), IsEmpty()) << "An error went uncaught.";
        CheckReports(row, fault);

        network.Heal();
        if (row.isAtStartUp) {
            ExpectStartUpToGoOn();
        } else {
            EXPECT_FALSE(Shows("LoadingWindow")) << "The player is left waiting.";
            GoBack();
            ASSERT_TRUE(IsHome(row)) << "The player cannot go back.";
            row.ask(*this);
            Settle(Fault::Refused);
            EXPECT_FALSE(Shows("LoadingWindow")) << "The good reply left the player waiting.";
            EXPECT_TRUE(Shows(row.done.empty() ? "GamePlayingScreen" : row.done));
            GoBack();
            if (!Shows("GamePlayingScreen"))
                ShowMainAsItIs();
        }
        EXPECT_THAT(TakeReports(), IsEmpty()) << "The good reply was reported.";
        EXPECT_THAT(TakeLog(), IsEmpty());
    }
}

// The rows are in the files beside this one, by where the player meets the script.
INSTANTIATE_TEST_SUITE_P(StartUpAndFights, FaultsTest, testing::ValuesIn(StartUpAndFightRows()), FaultRowName);
INSTANTIATE_TEST_SUITE_P(Town, FaultsTest, testing::ValuesIn(TownRows()), FaultRowName);
INSTANTIATE_TEST_SUITE_P(ShopAndFriends, FaultsTest, testing::ValuesIn(ShopAndFriendsRows()), FaultRowName);

} // namespace Tests
