/*
 * Checks the server around the game's rules: which files and addresses it answers on, what it
 * logs, and how it treats its database file. Some tests reach past the server to that file,
 * through File and Bytes or a second database connection, to cause a failure or to see what was
 * left on disk.
 */
#include "standin/Store/Store.h"
#include "tests/Support/StandInTest.h"

#include <fstream>

namespace Tests {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class ServerTest : public StandInTest
{
protected:
    std::filesystem::path File() const { return DataDir() / StandIn::Store::FILE_NAME; }

    std::string Bytes() const
    {
        std::ostringstream bytes;
        bytes << std::ifstream(File(), std::ios::binary).rdbuf();
        return bytes.str();
    }
};

TEST_F(ServerTest, ItServesItsOwnFilesOnLoopbackAndNothingElse)
{
    EXPECT_THAT(Fetch({Address() + "/php/PurrweedBosswick/og/OGGoldfish.html"}).body, HasSubstr("og:product"));
    EXPECT_TRUE(Fetch({Address() + "/FaceBook/PurrweedBosswick/Images/WebBanner.png"}).body.starts_with("\x89PNG"));
    for (const char* path :
         {"/", "/FaceBook/PurrweedBosswick/LocaleXML/fr.xml", "/..%2FCatalogues/Cats.json",
          "/..%2F..%2F..%2F..%2Fetc/passwd", "/standin.sqlite", "/php/PurrweedBosswick/.php", "/%FF"})
        EXPECT_EQ(Fetch({Address() + path}).status, 404) << path;
    EXPECT_EQ(Fetch({Address() + "/php/PurrweedBosswick/AccountInfo.php", "POST", "id=1"}).status, 405);

    // This one reaches a server that listens on every address.
    const std::string port = Address().substr(Address().rfind(':'));
    EXPECT_THAT(Fetch({"http://127.0.0.2" + port}).error, HasSubstr("connect"));
}

TEST_F(ServerTest, FiveThousandFriendsFitInARequest)
{
    std::string ids = "1001";
    // Each further id takes 18 characters with its comma, so the list is about 90,000 long. Only
    // 1001 is known, hence the single friend in the answer.
    for (int i = 1; i < 5000; ++i)
        ids.append(",").append(std::to_string(10'000'000'000'000'000 + i));
    EXPECT_EQ(Ask("GetGameData", {{"friendsIds", ids}})["Friends"].size(), 1);
}

TEST_F(ServerTest, TheTokenIsInNoLogAndInNoFileThatOthersCanRead)
{
    SignUp();
    EXPECT_EQ(Send("InsertError", {{"msg", "Failed:\ntoken=" + _token + "&id=1"}}).status, 200);
    // The line break becomes a space, which keeps the report on one log line, and each digit of
    // the token becomes a star.
    EXPECT_THAT(TakeLog(), ElementsAre("the game reports: Failed: token=" + std::string(32, '*') + "&id=1"));
    using std::filesystem::perms;
    for (const auto& file : std::filesystem::directory_iterator(DataDir()))
        EXPECT_EQ(file.status().permissions() & ~perms::owner_all, perms::none) << file;
}

TEST_F(ServerTest, AFailureHalfWayThroughAnActionUndoesIt)
{
    SignUp();
    SignInSocially();
    const Parameters payment = PayOnTheWeb("1");
    const std::int64_t goldfish = Stat("goldFish");
    StandIn::Database database(File());
    // RAISE(FAIL) leaves earlier changes of the transaction standing, so it is up to the server to
    // undo them. Otherwise the payment could already count as used when it is sent again below.
    database.Run("CREATE TRIGGER full BEFORE UPDATE ON accounts BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    EXPECT_EQ(Send("InsertFacebookTransaction", payment).status, 500);
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("disk full")));

    database.Run("DROP TRIGGER full");
    EXPECT_GT(Ask("InsertFacebookTransaction", payment)["AccountStats"][0]["goldFish"], goldfish);
}

TEST_F(ServerTest, ADamagedFileIsNamedAndLeftAlone)
{
    SignUp();
    Stop();
    const std::string sound = Bytes();
    const std::size_t state = sound.rfind("\"token\"");
    // The last damage hits the closing quote of the token: nine characters up to its value, then
    // 32 digits, give offset 41. The value then no longer ends there, and an error that quotes the
    // text would show the token.
    for (const std::string& damaged :
         {std::string("Not a database at all."), sound.substr(0, sound.size() / 2),
          std::string(sound).replace(4096, 64, 64, '\x7F'), std::string(sound).replace(state + 41, 1, "\n")}) {
        std::ofstream(File(), std::ios::binary) << damaged;
        EXPECT_THAT([&] { Restart(); }, ThrowsMessage<std::runtime_error>(
                                            AllOf(HasSubstr(File().string()), Not(HasSubstr(_token.substr(0, 16))))));
        // Compared as a plain truth, so that a failure does not print the whole file.
        EXPECT_TRUE(Bytes() == damaged);
    }
}

} // namespace
} // namespace Tests
