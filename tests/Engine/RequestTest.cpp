/*
 * Checks web requests and the loading of locale texts, from the address that is sent to the
 * handler that hears the outcome. The request tests talk to a real local server, whose replies
 * echo the target they were asked for, so that the trail shows the address as it arrived. The
 * locale tests use a canned network instead, where a request waits until the test answers it. In
 * both, successes go to the trail, which reading empties; the request tests collect failures in a
 * list of their own.
 */
#include "tests/Support/CannedHttp.h"
#include "tests/Support/RunTest.h"
#include "tests/Support/TestServer.h"

#include "engine/Managers/DataBaseManager/DataBaseManager.h"
#include "engine/Managers/LocaleManager/LocaleManager.h"
#include "platform/Net/Url.h"

#include <future>

namespace {

using namespace TidbitEngine;
using namespace Tests;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The page at /html is no JSON and contains "secret", so a test can tell whether a failure text
// quotes the reply. The paths tested first stand for replies that go wrong.
TestServer::Reply Serve(const TestServer::Request& request)
{
    if (request.path == "/broken")
        return {500, "{}"};
    if (request.path == "/cut")
        return {200, "{}", true};
    if (request.path == "/empty")
        return {};
    return {200, request.path == "/html" ? "<html>secret" : "{\"target\": \"" + request.target + "\"}"};
}

struct RequestTest : RunTest
{
    // The default token is the word that the failure tests search for in the error texts.
    void Request(const std::string& address, const Record& parameters = {{"token", "secret"}})
    {
        DataBaseManager::Instance().UrlRequestJSON(
            address, parameters, {&TheStage(), [this](const Value& reply) { Write(reply["target"].ToText()); }},
            OnFailure());
    }

    FailureCallback OnFailure()
    {
        return {&TheStage(), [this](const std::string& text) { failures.push_back(text); }};
    }

    const TestServer server{Serve};
    std::vector<std::string> failures;
};

TEST_F(RequestTest, SendsWhatIsPresentToAnEncodedAddress)
{
    // Null is left out, while 0 and false are values and are sent. In the path é becomes its two
    // UTF-8 bytes, %C3%A9, and the & inside a value becomes %26, so that it does not start a new
    // parameter.
    Request(server.Url("/é x.php"), {{"name", "A&B"}, {"gone", nullptr}, {"zero", 0}, {"no", false}, {"half", 0.5}});
    Request(server.Url("/bare"), {});
    DataBaseManager::Instance().UrlRequest(server.Url("/html"), {}, {&TheStage(), [&](auto& text) { Write(text); }},
                                           nullptr, {&TheStage(), [&](double share) { Write(Value(share).ToText()); }});
    Host().Wait(0);
    // The pattern takes one or more progress reports, since their number is not fixed, but each
    // must say 1.
    EXPECT_THAT(Trail(), testing::MatchesRegex(
                             R"(/%C3%A9%20x.php\?name=A%26B&zero=0&no=false&half=0.5 /bare (1 )+<html>secret)"));
}

TEST_F(RequestTest, AFailureComesOnceAfterTheSecondAttemptAndShowsNoToken)
{
    const TestServer impostor(Serve, TestServer::Security::SelfSigned);
    const std::pair<std::string, std::string> cases[] = {
        {TestServer::DeadUrl(), "connect"},
        {server.Url("/broken"), "500"},
        {server.Url("/cut"), "partial"},
        {impostor.Url("/"), "certificate"},
    };
    for (const auto& [address, reason] : cases) {
        Request(address);
        Host().Wait(0);
        // Emptying the list for each case shows that two attempts make one failure. The colon
        // straight after the address shows that the query, which carries the token, is left out.
        EXPECT_THAT(std::exchange(failures, {}),
                    ElementsAre(testing::AllOf(StartsWith("error occured with GET " + address + ": "),
                                               HasSubstr(reason), testing::Not(HasSubstr("secret")))));
        const auto sent = Host().TakeRequests();
        ASSERT_EQ(sent.size(), 2U);
        EXPECT_EQ(sent[0].url, sent[1].url);
    }
    EXPECT_EQ(Trail(), "");
}

TEST_F(RequestTest, TheSecondAttemptMaySucceed)
{
    std::atomic<int> attempts = 0;
    // The first request counts to 1 and gets a 503; the repeat counts to 2 and is served.
    const TestServer flaky([&](auto& request) { return ++attempts == 1 ? TestServer::Reply{503} : Serve(request); });
    Request(flaky.Url("/a"), {});
    Host().Wait(0);
    EXPECT_EQ(Trail(), "/a");
    EXPECT_THAT(failures, testing::IsEmpty());
}

TEST_F(RequestTest, ABadReplyOrAFailingHandlerIsAJsonFailure)
{
    Request(server.Url("/empty"));
    Request(server.Url("/html"));
    // This reply is good JSON, but it has no "Account", so the handler itself throws, and that is
    // told through the same failure callback.
    DataBaseManager::Instance().UrlRequestJSON(
        server.Url("/a"), {}, [](const Value& reply) { reply["Account"][0]; }, OnFailure());
    Host().Wait(0);
    EXPECT_THAT(failures,
                testing::AllOf(testing::SizeIs(3), testing::Each(StartsWith("WebRequestJsonResponse ERROR: ")),
                               testing::Each(testing::Not(HasSubstr("secret")))));
    // Three calls, three requests: a reply that arrives but cannot be used is not asked for again.
    EXPECT_EQ(server.RequestCount(), 3);
    EXPECT_EQ(Trail(), "");
}

TEST_F(RequestTest, OnlyAnErrorInATextHandlerIsUncaught)
{
    DataBaseManager& manager = DataBaseManager::Instance();
    // Neither this call nor the report after it has a failure handler. Both fail silently, since
    // the log below holds only the error thrown by the text handler.
    manager.UrlRequestJSON(server.Url("/html"));
    manager.ReportError(server.Url("/broken"), "Step: it broke");
    manager.UrlRequest(
        server.Url("/a"), {}, [] { throw Error("in the handler"); }, OnFailure());
    Host().Wait(0);
    EXPECT_THAT(failures, testing::IsEmpty());
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("in the handler")));
    // The unreadable reply to the first call brings no second attempt, so index 1 is the report.
    EXPECT_EQ(Url::DecodeForm(Url::Query(Host().TakeRequests().at(1).url)), (Record{{"msg", "Step: it broke"}}));
}

TEST_F(RequestTest, RepliesAreDeliveredInTheOrderOfTheirArrival)
{
    std::promise<void> gate;
    // A shared future can be waited on by more than one request and, unlike a plain one, can be
    // copied with the lambda.
    const TestServer slow([opened = gate.get_future().share()](auto& request) {
        opened.wait();
        return Serve(request);
    });
    // Elsewhere one Wait(0) is enough for a reply. Here /first cannot answer before the gate
    // opens, so the patience is taken away and nextReply polls.
    Restart({.patience = {}});
    const auto nextReply = [&] {
        std::string trail;
        // A failure ends the loop too, or a lost reply would keep it turning forever.
        while (trail.empty() && failures.empty()) {
            Host().Wait(0);
            trail = Trail();
        }
        return trail;
    };

    Request(slow.Url("/first"), {});
    Request(server.Url("/second"), {});
    EXPECT_EQ(nextReply(), "/second");
    gate.set_value();
    EXPECT_EQ(nextReply(), "/first");
}

TEST_F(RequestTest, AManagerCannotBeConstructedDirectly)
{
    DataBaseManager::Instance();
    EXPECT_EQ(ErrorOf([] { New<DataBaseManager>(); }),
              "Error: Instantiation failed: Use DataBaseManager.getInstance() instead of new.");
}

struct LocaleTest : RunTest
{
    LocaleTest() { Restart(network.Settings()); }
    // The run must end while the network still exists: members are destroyed before the base
    // class, so its destructor would come too late.
    ~LocaleTest() override { EndRun(); }

    void Load(const std::string& file, const std::string& caller = "")
    {
        // The caller's name is captured by value, because the answer comes after Load has
        // returned.
        LocaleManager::Instance().LoadLocaleXML("https://a/" + file,
                                                {&TheStage(), [this, caller](const XmlElement* document) {
                                                     Write(caller + (document ? document->name : "none"));
                                                 }});
    }

    void AnswerAll(const HttpReply& reply)
    {
        // A Wait may bring a further request, so this goes on until none is left to answer.
        while (network.Answer("", reply))
            Host().Wait(0);
    }

    static TextAsset Text(std::string_view key) { return LocaleManager::Instance().GetTextAsset(key); }

    CannedHttp network;
    const HttpReply english{200, R"(<english>
        <fonts><externalfont><fontname>Comic Sans MS</fontname></externalfont></fonts>
        <locale><textasset id="OkText"><content> All right </content><size>22</size><color>00ccFF</color></textasset></locale>
    </english>)"};
};

TEST_F(LocaleTest, EachLookupGivesItsOwnTextAndFormat)
{
    EXPECT_EQ(Text("OkText").Text(), "");
    Load("en.xml");
    AnswerAll(english);

    TextAsset changed = Text("OkText");
    // Changes only the copy: the next lookup still gives size 22.
    changed.Format().size = 32;
    EXPECT_EQ(changed.Text(), "All right");
    EXPECT_EQ(Text("OkText").Format(), (TextFormat{"Comic Sans MS", 22, 0x00CCFF}));
    // Ids are matched with their case. An unknown one gives an empty text, but still the
    // document's font.
    EXPECT_EQ(Text("oktext").Text(), "");
    EXPECT_EQ(Text("oktext").Format(), (TextFormat{"Comic Sans MS"}));
}

TEST_F(LocaleTest, AFailedLoadLeavesTheDocumentFromBefore)
{
    // Nothing is loaded before the third reply, hence "none" twice; after it, each failed load
    // hands its callback the english document again.
    for (const HttpReply& reply : {HttpReply{404}, {200, "<cut"}, english, {404}, {200, "Not XML"}}) {
        Load("any.xml");
        AnswerAll(reply);
    }
    EXPECT_EQ(Trail(), "none none english english english");
    EXPECT_EQ(Text("OkText").Text(), "All right");

    // The second load takes over the callback while both requests stay open, so "second:" is
    // written twice and "first:" not at all.
    Load("fr.xml", "first:");
    Load("en.xml", "second:");
    AnswerAll(english);
    EXPECT_EQ(Trail(), "second:english second:english");
}

} // namespace
