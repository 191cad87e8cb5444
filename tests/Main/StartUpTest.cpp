#include "tests/Support/CannedHttp.h"
#include "tests/Support/StandInRunTest.h"

#include "engine/Facebook/FBUserInfo.h"
#include "game/Managers/AccountManager.h"
#include "hosts/Headless/StageView.h"
#include "main/Main.h"
#include "platform/Core/Configuration.h"
#include "platform/Net/Url.h"
#include "platform/Text/TextField.h"

#include <fstream>

namespace {

using namespace Tests;
using namespace TidbitEngine;

std::string LoadingText()
{
    return Cast<TextField>(*Hosts::StageView().Find("TextField")).Text();
}

struct StartUpTest : StandInRunTest
{};

TEST_F(StartUpTest, SignsInAndReadsThePlayerAndBothListsOfFriends)
{
    TheStage().AddChild(New<PurrweedBosswick::Main>());
    Host().Wait(0);
    EXPECT_EQ(LoadingText(), "Connecting to FaceBook");
    ClickOn("signInBtn");
    Host().Wait(0);
    EXPECT_EQ(FBUserInfo::User()->Name(), "Tom Tabby");
    EXPECT_EQ(FBUserInfo::Friends().size(), 9U);
    EXPECT_EQ(FBUserInfo::Non_App_Friends().size(), 16U);
}

TEST_F(StartUpTest, ThenLoadsTheTextsTheGameDataAndTheAccount)
{
    TheStage().AddChild(New<PurrweedBosswick::Main>());
    Host().Wait(0);
    ClickOn("signInBtn");
    Host().Wait(0);
    const std::vector<std::string> paths = TakePaths();
    const auto after = std::find(paths.begin(), paths.end(), "GET /FaceBook/PurrweedBosswick/LocaleXML/en.xml");
    ASSERT_NE(after, paths.end());
    EXPECT_THAT(std::vector(after + 1, paths.end()), testing::ElementsAre("GET /php/PurrweedBosswick/GetGameData.php",
                                                                          "GET /php/PurrweedBosswick/AccountInfo.php"));
    EXPECT_EQ(LoadingText(), "Rounding up the gang...");
    EXPECT_FALSE(BosswickCom::AccountManager::Instance().Account()) << "A new player has no account yet.";
}

struct StartUpRetryTest : RunTest
{
    static constexpr std::string_view NETWORK = "http://127.0.0.1:9";

    StartUpRetryTest()
    {
        Restart(network.Settings());
        Configuration::Current().socialAddress = "http://127.0.0.1:9";
        Configuration::Current().serverAddress = "http://127.0.0.1:9";
        std::ofstream(Host().DataDir() / "social-sign-in.json")
            << R"({"network":"this machine","userID":"7","accessToken":"t"})";
    }

    /// The paths of the requests that wait for an answer, with the fields that they ask for.
    std::vector<std::string> Open()
    {
        std::vector<std::string> paths;
        for (const auto& [transfer, request] : network.open) {
            const std::string fields = Url::DecodeForm(Url::Query(request.url))["fields"].ToText();
            paths.push_back(std::string(Url::WithoutQuery(request.url).substr(std::string(NETWORK).size())) +
                            (fields.empty() ? "" : " " + fields));
        }
        return paths;
    }

    void Answer(std::string_view path, int status, const std::string& body = "{}")
    {
        ASSERT_TRUE(network.Answer(path, {status, body})) << path;
        Host().Wait(0);
    }

    CannedHttp network;
};

TEST_F(StartUpRetryTest, AFailedReadIsRepeatedAloneAfterEachCountdown)
{
    TheStage().AddChild(New<PurrweedBosswick::Main>());
    Answer("/graph/me", 200, R"({"id": "7"})");
    Answer("/graph/me/permissions", 200, R"({"data": []})");
    Answer("/graph/me", 200, R"({"id": "7", "first_name": "Ann", "last_name": "Lee"})");
    for (int failure = 0; failure < 3; ++failure) {
        ASSERT_THAT(Open(), testing::ElementsAre("/graph/me/friends id,first_name,last_name"));
        Answer("/graph/me/friends", 500);
        EXPECT_EQ(LoadingText(), "Reconnecting in  0:15");
        Host().Wait(14'000);
        EXPECT_EQ(LoadingText(), "Reconnecting in  0:01");
        EXPECT_THAT(Open(), testing::IsEmpty());
        Host().Wait(1'000);
    }
    Answer("/graph/me/friends", 200, R"({"data": [{"id": "1001", "first_name": "Biscuit"}]})");
    EXPECT_THAT(Open(),
                testing::ElementsAre("/graph/me/invitable_friends id,first_name,last_name,picture.type(square)"));
    EXPECT_EQ(FBUserInfo::Friends().size(), 1U) << "A failed read leaves no rows.";
}

TEST_F(StartUpRetryTest, AConnectionThatSucceedsAfterTheNextHasBegunReadsNothingTwice)
{
    TheStage().AddChild(New<PurrweedBosswick::Main>());
    Host().Wait(10'000);
    EXPECT_EQ(LoadingText(), "Reconnecting in  0:15");
    Host().Wait(15'000);
    EXPECT_THAT(Open(), testing::ElementsAre("/graph/me id", "/graph/me id"));

    for (int connection = 0; connection < 2; ++connection) {
        Answer("/graph/me", 200, R"({"id": "7"})");
        Answer("/graph/me/permissions", 200, R"({"data": []})");
    }
    EXPECT_THAT(Open(), testing::ElementsAre("/graph/me id,first_name,last_name,locale,currency"));
}

TEST_F(StartUpRetryTest, AFailedLoadOfTheGameDataIsRepeatedAfterTheCountdown)
{
    TheStage().AddChild(New<PurrweedBosswick::Main>());
    Answer("/graph/me", 200, R"({"id": "7"})");
    Answer("/graph/me/permissions", 200, R"({"data": []})");
    Answer("/graph/me", 200, R"({"id": "7", "first_name": "Ann", "last_name": "Lee", "locale": "fr_CA"})");
    Answer("/graph/me/friends", 200, R"({"data": []})");
    Answer("/graph/me/invitable_friends", 200, R"({"data": []})");
    Answer("/LocaleXML/fr.xml", 404);
    Answer("/LocaleXML/fr.xml", 404);
    const std::string texts = "<texts><locale><textasset id=\"GatheringResourcesText\"><content>Loading the town"
                              "</content></textasset></locale></texts>";
    Answer("/LocaleXML/en.xml", 200, texts);
    EXPECT_EQ(LoadingText(), "Loading the town");
    for (int attempt = 0; attempt < 2; ++attempt)
        Answer("/GetGameData.php", 500);
    EXPECT_EQ(LoadingText(), "Reconnecting in  0:15");
    Host().Wait(15'000);
    EXPECT_THAT(Open(), testing::UnorderedElementsAre("/php/PurrweedBosswick/GetGameData.php",
                                                      "/php/PurrweedBosswick/InsertError.php"));
}

} // namespace
