/*
 * Walks a player from the gallery of cats to a new account, with typed input sent through the host
 * and server replies given by hand. The name window asks CHECK whether a name is free and hands a
 * free one back through its callback. On the selection screen that name goes on to INSERT, and an
 * insert that brings no account is followed by INFO, which decides between the town and the
 * gallery. Replies have to be given in that order, because a request goes out only once the step
 * before it is settled.
 */
#include "tests/Support/CannedGameTest.h"

#include "engine/Facebook/FBUserInfo.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "game/Managers/CatsManager.h"
#include "game/Managers/ServerTimeManager.h"
#include "game/Screens/CharacterSelectScreen.h"
#include "game/Screens/GamePlayingScreen.h"
#include "game/Windows/NameWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Data/Json.h"
#include "platform/Data/Utf8.h"
#include "platform/Display/StageView.h"
#include "platform/Text/TextField.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::ElementsAre;

constexpr std::string_view CHECK = "CheckDuplicateName.php";
constexpr std::string_view INSERT = "InsertAccount.php";
constexpr std::string_view INFO = "AccountInfo.php";

struct CharacterCreationTest : CannedGameTest
{
    /// A screen to open windows on.
    struct Screen : GameScreen
    {};

    CharacterCreationTest()
    {
        // Tests find controls by these texts, so a changed wording must change in the expectations
        // too. With "Tom" for {0}, the last one shows as "Tom is taken."
        LoadTexts({{"ChooseCharacterText", "Pick your cat"},
                   {"WantedText", "WANTED"},
                   {"EnterNameText", "Your name?"},
                   {"ConfirmText", "Confirm"},
                   {"LoadingText", "One moment"},
                   {"NameTakenText", "{0} is taken."}});
        // The id is the one that INSERT and INFO are expected to carry.
        FBUserInfo::User(New<FBUser>("100001", "Tom", "Tabby"));
        ScreenManager::setSceneContainer(*TheStage().AddChild(New<Sprite>()));
    }

    /// A name window on a screen of its own, which writes what it hands back.
    void OpenNameWindow()
    {
        // Tests that open the window in a loop keep the screen of the first round.
        if (!ScreenManager::Instance().CurrentScene())
            ScreenManager::Instance().changeScene(*New<Screen>());
        // The window adds the name to this payload, so id and token must come back unchanged
        // before it. The callback holds a bare pointer to the fixture, which has to outlive the
        // window.
        WindowManager::Instance().CreateWindow(*New<NameWindow>(
            Payload{{"id", "100001"}, {"token", "tok"}},
            PayloadCallback::Unowned([this](const Payload& payload) { Write("sent " + Json::Write(payload)); })));
        Host().Wait(500);
    }

    /// The character selection, with the cats of these ids in this order.
    void ShowCats(const std::vector<unsigned>& ids)
    {
        // The cats have to be in the manager before the screen is made. Repeated ids are passed on
        // as they are, which the paging test relies on.
        for (const unsigned id : ids)
            CatsManager::Instance().AddCat(Record{{"id", id}});
        ScreenManager::Instance().changeScene(*New<CharacterSelectScreen>());
    }

    /// One character at a time, as a player types.
    void Type(std::string_view text)
    {
        // Decoding first sends a character such as é as one input event; going byte by byte would
        // split it into two invalid halves.
        for (const char32_t character : Utf8::Decode(text))
            Host().Send(Input::Text{Utf8::Encode({&character, 1})});
    }

    static std::string Entry() { return Cast<TextField>(*Platform::StageView().Find("nameInputTf")).Text(); }
    // Quotes inside the target ask for a shown text, here LoadingText; without them the target is
    // a name such as closeBtn.
    static bool IsChecking() { return Shows("\"One moment\""); }

    /// Asks for a name and finds it free, for the cat of that poster.
    void Name(std::string_view poster, std::string_view name)
    {
        // Returns with the check answered, so on the selection screen INSERT is the next request
        // to expect.
        ClickOn(poster);
        Host().Wait(500);
        Type(name);
        Host().Send(Input::KeyDown{Key::Enter});
        Answer(CHECK, "0");
    }
};

TEST_F(CharacterCreationTest, ANameKeepsFifteenCharactersWithoutTheForbiddenOnesOrOuterBlanks)
{
    struct Case
    {
        // The text is compared twice: shown is the field after typing, sent is the field after
        // Enter and also the name in the request.
        std::string_view typed;
        std::string_view shown;
        std::string_view sent; ///< Empty when nothing is.
    };
    // The first case has sixteen letters and loses the p. In the third, far more than fifteen
    // forbidden characters come before "_é9", so rejected ones must not use up the limit. Blanks
    // inside a name stay, while a tab is dropped on entry.
    const Case cases[] = {
        {"Abcdefghijklmnop", "Abcdefghijklmno", "Abcdefghijklmno"},
        {"Tom O'Malley.!", "Tom OMalley", "Tom OMalley"},
        {R"(!@#$%^&*"',.~`()-+=;:<>?{}[]|/\_é9)", "_é9", "_é9"},
        {"  Big   Al  ", "  Big   Al  ", "Big   Al"},
        {" \t ", "  ", ""},
    };
    for (const Case& one : cases) {
        OpenNameWindow();
        Type(one.typed);
        EXPECT_EQ(Entry(), one.shown) << one.typed;
        Host().Send(Input::KeyDown{Key::Enter});
        EXPECT_EQ(Entry(), one.sent) << "Trimmed in place.";
        EXPECT_EQ(IsOpen(CHECK), !one.sent.empty()) << one.typed;
        EXPECT_EQ(IsChecking(), !one.sent.empty());
        if (IsOpen(CHECK)) {
            EXPECT_EQ(Sent(CHECK), (Record{{"name", std::string(one.sent)}}));
            // "1" means taken, so the window hands nothing back and the trail stays empty to the
            // end.
            Answer(CHECK, "1");
        }
        // A taken name leaves the notice and the name window to close; the test before the click
        // allows for fewer.
        for (int window = 0; window < 2; ++window)
            if (Shows("closeBtn"))
                ClickOn("closeBtn");
    }
    EXPECT_EQ(Trail(), "");
}

TEST_F(CharacterCreationTest, OnlyAReplyOfZeroFreesTheName)
{
    // "0" has to be last: it closes the window, and the loop leaves before the clicks that close a
    // notice. An empty or unknown reply counts as taken.
    for (const std::string_view reply : {"1", "2", "", "taken", "0"}) {
        OpenNameWindow();
        Type("Tom");
        ClickOn("\"Confirm\"");
        Answer(CHECK, reply);
        EXPECT_FALSE(IsChecking());
        if (reply == "0")
            break;
        EXPECT_EQ(Trail(), "") << reply;
        EXPECT_TRUE(Shows("\"Tom is taken.\"")) << reply;
        ClickOn("closeBtn");
        ASSERT_TRUE(Shows("NameWindow")) << "It stays for another name.";
        ClickOn("closeBtn");
    }
    EXPECT_EQ(Trail(), R"(sent {"id":"100001","token":"tok","name":"Tom"})");
    EXPECT_FALSE(Shows("NameWindow"));
}

TEST_F(CharacterCreationTest, ATakenNameAddsNothingAndTheNextFreeOneIsHandedBack)
{
    OpenNameWindow();
    Type("Tom");
    Host().Send(Input::KeyDown{Key::Enter});
    Answer(CHECK, "1");
    ClickOn("closeBtn");
    EXPECT_EQ(Trail(), "");

    // The field still holds "Tom". Selecting it all makes "Tim" replace it instead of being added
    // to it.
    ClickOn("nameInputTf");
    Host().Send(Input::KeyDown{Key::SelectAll});
    Type("Tim");
    Host().Send(Input::KeyDown{Key::Enter});
    Answer(CHECK, "0");
    EXPECT_EQ(Trail(), R"(sent {"id":"100001","token":"tok","name":"Tim"})");
}

TEST_F(CharacterCreationTest, AFailedCheckLetsThePlayerAskAgain)
{
    OpenNameWindow();
    Type("Tom");
    Host().Send(Input::KeyDown{Key::Enter});
    // The second Enter comes while the first check is unanswered and must not send another.
    Host().Send(Input::KeyDown{Key::Enter});
    EXPECT_EQ(network.open.size(), 1U) << "One check at a time.";
    Refuse(CHECK);
    EXPECT_FALSE(IsChecking());
    ClickOn("\"Confirm\"");
    EXPECT_EQ(Sent(CHECK), (Record{{"name", "Tom"}}));
}

TEST_F(CharacterCreationTest, EveryCatIsAPosterAndTheLastComesFirst)
{
    std::vector<unsigned> ids;
    for (unsigned id = 1; id <= 28; ++id)
        ids.push_back(id);
    // The list now has 30 entries, and poster n shows entry 31 - n: the first poster is the second
    // 7, the 28th is entry 3. Dropping the repeated ids would leave 28 entries and put cat 1 on
    // the 28th poster.
    ids.push_back(5);
    ids.push_back(7);
    ShowCats(ids);
    EXPECT_TRUE(Shows("WantedPoster#28"));
    EXPECT_FALSE(Shows("WantedPoster#29")) << "One page, without page buttons.";
    EXPECT_TRUE(Shows("\"Pick your cat\""));

    Name("WantedPoster", "Tom");
    EXPECT_EQ(Sent(INSERT), (Record{{"id", "100001"}, {"name", "Tom"}, {"catFK", "7"}}));
    // Both replies lack an account, which brings the gallery back for the second choice.
    Answer(INSERT, R"({"Account": []})");
    Answer(INFO, R"({"Account": []})");
    Name("WantedPoster#28", "Tom");
    EXPECT_EQ(Sent(INSERT)["catFK"].ToText(), "3") << "The third of the list, as the 28th poster.";
}

TEST_F(CharacterCreationTest, AFailedInsertGivesTheGalleryBack)
{
    ShowCats({1, 2, 3});
    // "refused" is no reply text but a marker for a request that fails. All three ways must lead
    // to INFO, and none may leave a report.
    for (const std::string_view reply : {R"({"Account": []})", R"({"Account": ""})", "refused"}) {
        Name("WantedPoster#2", "Tom");
        EXPECT_TRUE(IsChecking()) << "The screen waits for the account.";
        if (reply == "refused")
            Refuse(INSERT);
        else
            Answer(INSERT, reply);
        EXPECT_EQ(Sent(INFO), (Record{{"id", "100001"}})) << "Whether the account was made all the same.";
        EXPECT_TRUE(IsChecking()) << reply;
        Answer(INFO, R"({"Account": []})");
        EXPECT_FALSE(IsChecking()) << reply;
        EXPECT_FALSE(Shows("NameWindow"));
    }
    EXPECT_THAT(TakeReports(), ElementsAre());
}

TEST_F(CharacterCreationTest, AnInsertWhoseReplyIsLostFindsTheAccountThatTheServerMade)
{
    ServerTimeManager::Instance().SetServerTime(
        Json::Parse(R"([{"Date": "2026-05-07 12:00:00", "days": 31, "today": 7}])"));
    ShowCats({1, 2, 3});
    // Poster 3 of 3 is the cat added first, id 1, which matches cat_idFK in the reply.
    Name("WantedPoster#3", "Tom");
    Refuse(INSERT);
    Answer(INFO, AccountReply({{"tutorial_complete", 0}, {"cat_idFK", 1}}));
    // The waiting notice goes with the reply, a moment before the change of screen, which is given
    // a second.
    EXPECT_FALSE(IsChecking());
    Host().Wait(1000);
    EXPECT_TRUE(dynamic_cast<GamePlayingScreen*>(ScreenManager::Instance().CurrentScene()));
    EXPECT_EQ(AccountManager::Instance().Account()->Name(), "Tom");
}

TEST_F(CharacterCreationTest, TheNewAccountRollsOverToTheTown)
{
    // What the town reads of the game data.
    ServerTimeManager::Instance().SetServerTime(
        Json::Parse(R"([{"Date": "2026-05-07 12:00:00", "days": 31, "today": 7}])"));
    ShowCats({1, 2, 3});
    Name("WantedPoster#3", "Tom");
    Answer(INSERT, AccountReply({{"tutorial_complete", 0}, {"cat_idFK", 1}}));
    EXPECT_FALSE(IsChecking());
    Host().Wait(1000);
    EXPECT_TRUE(dynamic_cast<GamePlayingScreen*>(ScreenManager::Instance().CurrentScene()));
    EXPECT_EQ(AccountManager::Instance().Account()->Name(), "Tom");
}

} // namespace
