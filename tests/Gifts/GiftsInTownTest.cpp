#include "GiftsFixture.h"
#include "tests/Support/Street.h"

#include "tests/Support/StandInGameTest.h"

#include "engine/Managers/AudioManager/AudioManager.h"
#include "engine/Managers/ScreenManager/ScreenManager.h"
#include "engine/Managers/SharedObjectManager/SharedObjectManager.h"
#include "game/Audio/AudioConstants.h"
#include "game/Managers/MailManager.h"
#include "game/Screens/GameScreen.h"
#include "game/Windows/WindowManager.h"
#include "platform/Display/StageView.h"
#include "platform/Net/Url.h"

namespace {

using namespace BosswickCom;
using namespace Tests;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr std::string_view INSERT_MAIL = "/php/PurrweedBosswick/InsertMail.php";

/// The gift window against the stand-in, whose player Tom Tabby may send a gift to Biscuit (1001), Marmalade
/// (1002) and Pepper (1003).
struct GiftsInTownTest : StandInGameTest, GiftsView
{
    /// The game started again as on a phone or on the desktop, signed in to the network.
    void StartGame(bool isMobile)
    {
        SignIn(isMobile);
        LoadGame();
        SharedObjectManager::Instance().setSharedObject("PurrweedBosswick");
        AudioManager& audio = AudioManager::Instance();
        // The tests tell sounds apart by these names, such as `PagingBtnClick` when a page is
        // turned.
        audio.addSoundFX("ButtonClick", AudioConstants::BUTTON_CLICK);
        audio.addSoundFX("PagingBtnClick", AudioConstants::PAGE_BTN_CLICK);
        // The container has to be set before `changeScene`, which needs a place for the new
        // screen.
        ScreenManager::setSceneContainer(*TheStage().AddChild(New<Sprite>()));
        ScreenManager::Instance().changeScene(*New<Street>());
        Reopen();
    }

    /// A new window in place of the last, as the mail window's button opens it again.
    void Reopen()
    {
        // There is no window at the first call. Later the old one is removed while `window` still
        // refers to it, before the new one takes its place.
        if (window)
            WindowManager::Instance().RemoveWindow(*window);
        window = New<SendItemsWindow>();
        WindowManager::Instance().CreateWindow(*window);
        Host().Wait(500);
    }

    void SendToPepperAndBiscuit()
    {
        // Pepper is chosen before Biscuit, against the order of the page, so that the order of
        // choice can be told from the order shown.
        ClickOn("\"Pepper\"");
        ClickOn("\"Biscuit\"");
        EXPECT_EQ(Counter(), "2/50");
        ClickOn("sendBtn");
        Host().Wait(0);
    }

    /// The addresses of the requests sent since the last call, and the gift's parameters if one went.
    std::vector<std::string> TakeSent(Record& gift)
    {
        // `gift` is written only when a gift was sent; otherwise it keeps what it held before the
        // call.
        std::vector<std::string> paths;
        for (const auto& request : Host().TakeRequests()) {
            const std::string path(Url::WithoutQuery(request.url).substr(Address().size()));
            if (path == INSERT_MAIL)
                gift = Url::DecodeForm(Url::Query(request.url));
            paths.push_back(request.method + " " + path);
        }
        return paths;
    }

    // Kept between calls so that `Reopen` can remove the window it opened last.
    Ref<SendItemsWindow> window;
};

TEST_F(GiftsInTownTest, OnAPhoneTheFriendsHearOfTheGiftInTheWebViewOverTheStage)
{
    StartGame(true);
    EXPECT_THAT(Shown(Friends()), ElementsAre("1001", "1002", "1003"));
    ClickOn("\"Pepper\"");
    // Marmalade is only hovered, never clicked, so she must not appear among the receivers below.
    Host().Hover(Platform::StageView().Aim("\"Marmalade\""));
    Host().Wait(0);
    Shot("gifts-chosen-hovered");
    ClickOn("\"Biscuit\"");
    ClickOn("sendBtn");
    Host().Wait(0);

    Record gift;
    EXPECT_THAT(TakeSent(gift), ElementsAre("GET " + std::string(INSERT_MAIL)));
    // The receivers come in the order of the clicks, 1003 before 1001. `friendsIds` lists all the
    // friends offered, chosen or not, in the reverse of the page's order.
    EXPECT_EQ(gift["receiver_ids"], Value("1003,1001"));
    EXPECT_EQ(gift["friendsIds"], Value("1003,1002,1001"));
    ASSERT_TRUE(Shows("WebView"));
    EXPECT_TRUE(Shows("\"To 2 friends\""));
    EXPECT_FALSE(IsLoading());
    Shot("gifts-notice-on-phone");
    // Only this click sends the notice. The gift itself went out earlier, so the next `TakeSent`
    // finds just the one POST.
    ClickOn("acceptBtn");
    Host().Wait(0);
    EXPECT_THAT(TakeSent(gift), ElementsAre("POST /social/dialog/apprequests"));
    EXPECT_FALSE(Shows("WebView"));
    EXPECT_THAT(Shown(Friends()), ElementsAre("1002")) << "Only Marmalade has had no gift today.";
    EXPECT_EQ(Counter(), "0/50");
}

TEST_F(GiftsInTownTest, OnTheDesktopWithoutAPageTheNoticeGoesThroughTheNetworksApi)
{
    StartGame(false);
    SendToPepperAndBiscuit();
    Record gift;
    // Both requests leave without another click: first the gift, then the notice.
    EXPECT_THAT(TakeSent(gift), ElementsAre("GET " + std::string(INSERT_MAIL), "GET /graph/apprequests"));
    EXPECT_FALSE(Shows("WebView"));
    EXPECT_FALSE(IsLoading());
    EXPECT_THAT(Shown(Friends()), ElementsAre("1002"));

    // The stand-in takes a gift to a friend once a day: the refusal leaves the choice cleared and the friend offered.
    MailManager::Instance().AddMailableFriend(FriendRow("1003", "Pepper", 19));
    // The friend was added behind the open window's back, so a new window is opened to offer her.
    Reopen();
    ClickOn("\"Pepper\"");
    ClickOn("sendBtn");
    Host().Wait(0);
    const std::vector<std::string> sent = TakeSent(gift);
    // The list may hold other requests too, so only two things are asked: the failure was
    // reported, and no notice followed a gift that was refused.
    EXPECT_THAT(sent, Contains("GET /php/PurrweedBosswick/InsertError.php"));
    EXPECT_THAT(sent, Not(Contains("GET /graph/apprequests")));
    EXPECT_THAT(Shown(Friends()), ElementsAre("1002", "1003"));
    EXPECT_EQ(Counter(), "0/50");
    EXPECT_FALSE(IsLoading());
    TakeStandInLog();
}

TEST_F(GiftsInTownTest, ALongNameFitsItsCardAndTheSecondPageHoldsTheRest)
{
    StartGame(false);
    for (const Record& row : {FriendRow("2001", "Bartholomew Fitz", 4), FriendRow("2002", "Whiskerton", 12),
                              FriendRow("2003", "Zelda", 999)})
        MailManager::Instance().AddMailableFriend(row);
    Reopen();
    // The page is sorted by name, not by id: Bartholomew comes before Biscuit. It holds four of
    // the six friends, which leaves Whiskerton and Zelda for the second.
    EXPECT_THAT(Shown(Friends()), ElementsAre("2001", "1001", "1002", "1003"));
    // Both rectangles are taken in the stage's coordinates; in those of their own parents the
    // edges could not be compared.
    const Rect name = Platform::StageView().Find("\"Bartholomew Fitz\"")->BoundsIn(TheStage());
    const Rect card = Card("2001").DisObject().BoundsIn(TheStage());
    EXPECT_GE(name.x, card.x) << "The name stays on its card.";
    EXPECT_LE(name.Right(), card.Right()) << "The name stays on its card.";
    ClickOn("\"Bartholomew Fitz\"");
    Shot("gifts-long-name");
    // The choice was made on the first page, so going away and back shows whether the mark is
    // restored when the page is shown again.
    ClickOn("nextPage");
    EXPECT_EQ(Sounds(), "PagingBtnClick");
    EXPECT_THAT(Shown(Friends()), ElementsAre("2002", "2003"));
    Shot("gifts-page-2");
    ClickOn("prevPage");
    EXPECT_TRUE(IsMarked(Card("2001"))) << "A choice outlasts the turn of a page.";
}

} // namespace
