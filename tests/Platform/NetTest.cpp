/*
 * Checks the way from a record of fields to a loaded reply: how addresses are encoded and
 * admitted, how HttpLoader reports success, failure and time-outs, and how ImageQueue chains its
 * loads. Some cases talk to a TestServer; those that need control over when a reply comes call
 * Restart with the settings of the CannedHttp member and answer by hand. Results gather as "got:"
 * and "failed:" words in the trail, which is emptied when read.
 */
#include "tests/Support/CannedHttp.h"
#include "tests/Support/RunTest.h"
#include "tests/Support/TestServer.h"

#include "platform/Core/Timer.h"
#include "platform/Net/ImageQueue.h"
#include "platform/Net/Url.h"

#include <fstream>

namespace {

using namespace Platform;
using namespace Tests;
using testing::HasSubstr;

struct NetTest : RunTest
{
    // Members are destroyed before the base class, so the run has to end here, while network still
    // exists.
    ~NetTest() override { EndRun(); }

    /// Writes the outcome into the trail.
    Ref<HttpLoader> Load(const HttpRequest& request, const std::optional<HttpRequest>& alternate = std::nullopt)
    {
        using Outcome = Callback<const std::string&>;
        // These callbacks capture the fixture and have no owner whose end would silence them, so
        // they rely on the run ending before the fixture does.
        return HttpLoader::Start({request, alternate,
                                  Outcome::Unowned([this](const std::string& body) { Write("got:" + body); }),
                                  Outcome::Unowned([this](const std::string& why) { Write("failed:" + why); })});
    }

    /// A PNG file, all green.
    static std::string Png(PixelSize size)
    {
        const auto surface = CurrentHost().graphics.CreateSurface(size);
        surface->Fill(PixelRect::Of(size).ToRect().Corners(), 0x00FF00, 1);
        const Hosts::TemporaryFolder folder;
        Hosts::CairoGraphics::WritePng(*surface, folder.Path() / "image");
        std::ifstream file(folder.Path() / "image", std::ios::binary);
        // Inserting into a temporary stream gives back that stream with its own type, which is why
        // str() can be called on the result.
        return (std::ostringstream() << file.rdbuf()).str();
    }

    CannedHttp network;
};

TEST(Urls, CarryFieldsSafely)
{
    // A null field is left out, while zero and the empty string are sent. The plus signs must
    // become %2B, because decoding reads a bare plus as a space.
    const Record fields{{"name", "Zoë & Al=1+1"}, {"none", nullptr}, {"zero", 0}, {"empty", ""}};
    const HttpRequest request = Url::Request("https://a/b.php?v=2", fields);
    EXPECT_EQ(request.url, "https://a/b.php?v=2&name=Zo%C3%AB%20%26%20Al%3D1%2B1&zero=0&empty=");
    EXPECT_EQ(Url::DecodeForm(Url::Query(request.url))["name"], fields["name"]);
    // The description leaves out the query, so field values do not reach messages built from it.
    EXPECT_EQ(HttpLoader::Describe(request), "GET https://a/b.php");
    EXPECT_EQ(Url::Request("https://a/b", {}).url, "https://a/b");
    // Encode keeps the characters that give an address its structure and escapes the rest,
    // including a percent sign that starts no escape. Brackets stay around the host but are
    // escaped in the path.
    EXPECT_EQ(Url::Encode("https://a/é b?c=d&e%"), "https://a/%C3%A9%20b?c=d&e%25");
    EXPECT_EQ(Url::Encode("http://[::1]:80/[a]"), "http://[::1]:80/%5Ba%5D");
    // Broken escapes are kept as they stand instead of failing the whole form.
    EXPECT_EQ(Url::DecodeForm("a=%4&b=%zz+%41"), (Record{{"a", "%4"}, {"b", "%zz A"}}));
}

TEST(Urls, PlainHttpIsOnlyForThisMachine)
{
    for (const char* url : {"https://example.com/a", "http://127.0.0.1:80/a", "HTTP://LocalHost", "http://[::1]:9?a"})
        EXPECT_TRUE(Url::IsAllowed(url)) << url;
    // Several of these only look local: what stands before an @ is a user name, and a # or a
    // backslash can end the host early, so the real host is example.com. Other schemes are refused
    // even for this machine, and HTTPS still needs a host.
    for (const char* url :
         {"", "http://example.com", "http://127.0.0.1.example.com/", "http://127.0.0.1@example.com/",
          "http://localhost:80@example.com", "http://example.com\\@127.0.0.1", "http://127.0.0.999",
          "http://example.com#@localhost", "file:///etc/passwd", "ftp://127.0.0.1", "https:///a", "a.php"})
        EXPECT_FALSE(Url::IsAllowed(url)) << url;
}

TEST_F(NetTest, LoadsFromARealServer)
{
    const TestServer server([](const TestServer::Request& request) {
        return TestServer::Reply{200, request.path == "/big" ? std::string(8 << 20, 'x')
                                                             : request.method + request.target + request.body};
    });
    Load(Url::Request(server.Url("/a"), {{"b", "c d"}}));
    Load(Url::Request(server.Url("/post"), {{"e", 1}}, "POST"));
    std::vector<double> shares;
    HttpLoader::Start(
        {.request = {server.Url("/big")}, .onProgress = {&TheStage(), [&](double share) { shares.push_back(share); }}});
    // Nothing is delivered inside Start; callbacks wait until the host runs.
    EXPECT_EQ(Trail(), "");

    Host().Wait(0);
    EXPECT_EQ(Trail(), "got:GET/a?b=c%20d got:POST/poste=1");
    ASSERT_FALSE(shares.empty());
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_EQ(shares.back(), 1);
}

TEST_F(NetTest, EveryKindOfFailureIsReportedOnceAfterTheAlternate)
{
    const auto serve = [](const TestServer::Request& request) -> TestServer::Reply {
        if (request.path == "/moved")
            return {.status = 302, .location = "http://127.0.0.1:1/"};
        // The last field cuts the connection, so "/cut" promises more than it sends and must not
        // pass as a short success.
        return {request.path == "/broken" ? 500 : 200, "half", request.path == "/cut"};
    };
    const TestServer server(serve);
    const TestServer impostor(serve, TestServer::Security::SelfSigned);
    const std::pair<std::string, std::string> cases[] = {
        {server.Url("/broken"), "HTTP status 500"}, {server.Url("/cut"), "partial"},
        {server.Url("/moved"), "protocol"},         {TestServer::DeadUrl(), "connect"},
        {impostor.Url("/"), "certificate"},         {"file:///etc/hostname", "Only HTTPS"},
    };
    for (const auto& [url, reason] : cases) {
        const HttpRequest request = Url::Request(url, {{"token", "secret"}});
        // The alternate is the same address, so each case is tried twice. The pattern allows one
        // colon in the whole trail, which rules out a second "failed:".
        Load(request, request);
        Host().Wait(0);
        EXPECT_THAT(Trail(), testing::AllOf(testing::MatchesRegex("failed:[^:]*"), HasSubstr(reason),
                                            testing::Not(HasSubstr("secret"))));
    }
    // Three cases reach this server twice each, which makes 6. The impostor counts none, because
    // the certificate is refused before a request is sent.
    EXPECT_EQ(server.RequestCount(), 6);
    EXPECT_EQ(impostor.RequestCount(), 0);

    Load({server.Url("/broken")}, HttpRequest{server.Url("/fine")});
    Host().Wait(0);
    EXPECT_EQ(Trail(), "got:half");
}

TEST_F(NetTest, EachAttemptHasThirtySeconds)
{
    Restart(network.Settings());
    Load({"https://a/first"}, HttpRequest{"https://a/second"});
    // The first attempt ends at 30,000 ms and the second at 60,000, so one millisecond early the
    // first is closed and nothing has been reported yet.
    Host().Wait(59'999);
    EXPECT_FALSE(network.Answer("first", {200}));
    EXPECT_EQ(Trail(), "");
    Host().Wait(1);
    EXPECT_EQ(Trail(), "failed:No answer within 30 seconds");
    EXPECT_TRUE(network.open.empty());

    Load({"https://a/slept"});
    const auto cancelled = Load({"https://a/cancelled"});
    network.Answer("slept", {200, "in time"});
    network.Answer("cancelled", {200});
    cancelled->Cancel();
    // The reply was there before the stall, so it counts as in time although the deadline has
    // passed when the host wakes. The cancelled load stays silent despite its answer.
    Host().Stall(100'000);
    EXPECT_EQ(Trail(), "got:in time");

    const auto timer = Timer::After(1, {&TheStage(), [&] { Load({"https://a/woken"}); }});
    Host().Stall(100'000);
    EXPECT_TRUE(network.Answer("woken", {200})) << "Its time counts from when it really left.";
}

TEST_F(NetTest, ALongChainOfRequestsDoesNotRunIntoATimeOut)
{
    // The picture is made once, when the lambda is created, and not on each request.
    const TestServer server([png = Png({1, 1})](auto&) { return TestServer::Reply{200, png}; });
    const auto queue =
        New<ImageQueue>(ImageQueue::Settings{"", 1, nullptr, Note("complete"), Note<const std::string&>("error")});
    for (int i = 0; i < 1100; ++i)
        queue->Append(server.Url("/"), New<Sprite>(), "");
    queue->Start();
    Host().Wait(60'000);
    EXPECT_EQ(Trail(), "complete");
}

TEST_F(NetTest, AnImageQueueKeepsItsLimitAndSkipsBadPictures)
{
    Restart(network.Settings());
    const std::string png = Png({4, 2});
    // Only the first reply is a usable picture. The others are an error status, a body that is no
    // image, a file cut off after 45 bytes and a picture that is too wide.
    const HttpReply replies[] = {{200, png}, {404}, {200, "<html>"}, {200, png.substr(0, 45)}, {200, Png({5000, 1})}};
    const auto queue =
        New<ImageQueue>(ImageQueue::Settings{"friends",
                                             2,
                                             {&TheStage(), [&](double share) { Write(Value(share).ToText()); }},
                                             Note("complete"),
                                             Note<const std::string&>("error")});
    for (std::size_t i = 0; i < std::size(replies); ++i)
        queue->Append("https://a/" + std::to_string(i), TheStage().AddChild(New<Sprite>()), "friend");
    EXPECT_TRUE(network.open.empty());

    queue->Start();
    for (const HttpReply& reply : replies) {
        // Two loads are open at a time until the last reply, when only one is left. The address
        // comparison works because the loop takes the replies by reference.
        EXPECT_EQ(network.open.size(), &reply == &replies[4] ? 1U : 2U);
        network.Answer("", reply);
        Host().Wait(0);
    }
    // A bad picture still counts towards progress, and its error comes before the new share: after
    // two of five replies the trail reads "0.2 error 0.4".
    EXPECT_EQ(Trail(), "0.2 error 0.4 error 0.6 error 0.8 error 1 complete");
    EXPECT_EQ(TheStage().Bounds(), (Rect{0, 0, 4, 2}));
    EXPECT_EQ(ColorAt(3, 1), 0x00FF00U);

    queue->Start();
    EXPECT_EQ(Trail(), "complete") << "An empty queue completes at once.";
    queue->Append("https://a/late", New<Sprite>(), "late");
    queue->Start();
    // Clearing a started queue also ends the open load, and neither an error nor a completion
    // follows.
    queue->Clear();
    Host().Wait(60'000);
    EXPECT_TRUE(network.open.empty());
    EXPECT_EQ(Trail(), "");
}

} // namespace
