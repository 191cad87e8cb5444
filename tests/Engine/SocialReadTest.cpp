/*
 * Checks how the player, the friends and the invitable friends are read into FBUserInfo, through
 * the network for desktop and mobile and through a scripted page for the web. The managers fill
 * that shared state, and their callbacks only signal the end, so a test waits, checks the trail
 * and then looks at FBUserInfo. Both lists are stored in reverse of the network's order. Pictures
 * are loaded after the invitable rows are known, and a picture that fails does not fail the list.
 */
#include "tests/Support/ScriptedPage.h"
#include "tests/Support/StandInRunTest.h"
#include "tests/Support/TestServer.h"

#include "engine/Facebook/ConnectToFacebook.h"
#include "engine/Facebook/FBFields.h"
#include "engine/Facebook/FBMobileUserManager.h"
#include "engine/Facebook/FBUserManager.h"
#include "platform/Core/Configuration.h"
#include "platform/Display/Bitmap.h"
#include "platform/Net/Url.h"
#include "standin/Files.h"

#include <mutex>

namespace {

using namespace TidbitEngine;
using namespace Tests;
using testing::ElementsAre;

// The order matters: the names are joined with commas into the "fields" parameter, and the web
// test compares that string exactly.
const std::vector<std::string> PLAYER_FIELDS{std::string(FBFields::ID), std::string(FBFields::FIRST_NAME),
                                             std::string(FBFields::LAST_NAME), std::string(FBFields::LOCALE),
                                             std::string(FBFields::CURRENCY)};
const std::vector<std::string> FRIEND_FIELDS{std::string(FBFields::ID), std::string(FBFields::FIRST_NAME),
                                             std::string(FBFields::LAST_NAME)};
// Only this list asks for a picture, which is why the player and the friends are expected to have
// no profile image.
const std::vector<std::string> INVITABLE_FIELDS{std::string(FBFields::ID), std::string(FBFields::FIRST_NAME),
                                                std::string(FBFields::LAST_NAME),
                                                std::string(FBFields::PICTURE_SQUARE)};

// Keeps the stored order, so a check on the result is also a check on the reversal.
std::vector<std::string> IdsOf(const FBUserInfo::Users& users)
{
    std::vector<std::string> ids;
    for (const auto& user : users)
        ids.push_back(user->ID());
    return ids;
}

struct SocialReadTest : StandInRunTest
{
    /// Reads as start-up does, and gives the progress of the pictures.
    template <class Manager>
    std::vector<double> ReadAll()
    {
        auto& manager = Manager::Instance();
        // Each read is given its own wait, so the trail has a fixed order and no read starts
        // before the one ahead of it has answered.
        manager.GetUser(PLAYER_FIELDS, Note("player"), Note("failure"));
        Host().Wait(0);
        manager.GetFriends(FRIEND_FIELDS, Note("friends"), Note("failure"));
        Host().Wait(0);
        std::vector<double> progress;
        // The progress callback writes into a local vector, so the wait below has to finish the
        // pictures before the function returns.
        manager.GetInvitableFriends(INVITABLE_FIELDS, Note("invitable"), Note("failure"),
                                    Callback<double>::Unowned([&](double share) { progress.push_back(share); }));
        Host().Wait(0);
        return progress;
    }
};

TEST_F(SocialReadTest, TheDesktopAndTheMobileReadThePlayerAndBothListsWithTheirPictures)
{
    // Both passes fill the same FBUserInfo, so the exact friend list of the second pass also shows
    // that a new read replaces the old rows instead of adding to them.
    for (const bool isMobile : {false, true}) {
        SignIn(isMobile);
        const std::vector<double> progress = isMobile ? ReadAll<FBMobileUserManager>() : ReadAll<FBUserManager>();
        EXPECT_EQ(Trail(), "player friends invitable");
        std::vector<std::string> reads;
        for (const auto& request : Host().TakeRequests()) {
            const Record query = Url::DecodeForm(Url::Query(request.url));
            // Picture downloads are among the requests too, and this keeps the graph reads alone.
            // Each becomes path, limit and token mark; the player's read has no limit, hence the
            // two spaces in "/graph/me  token".
            if (request.url.find("/graph/") != std::string::npos)
                reads.push_back(std::string(Url::WithoutQuery(request.url).substr(Address().size())) + " " +
                                query["limit"].ToText() + (query["access_token"].IsNone() ? "" : " token"));
        }
        EXPECT_THAT(reads, ElementsAre("/graph/me  token", "/graph/me/friends 5000 token",
                                       "/graph/me/invitable_friends 5000 token"));

        const FBUser& player = *FBUserInfo::User();
        EXPECT_EQ(player.Name(), "Tom Tabby");
        EXPECT_EQ(player.Locale(), "en_US");
        EXPECT_EQ(player.Currency()->User_Currency(), "USD");
        EXPECT_EQ(player.Currency()->USD_Exchange_Inverse(), 1);
        EXPECT_EQ(player.ProfileImage(), nullptr);

        // Reversed, so that a reader from the last to the first has the network's order.
        EXPECT_THAT(IdsOf(FBUserInfo::Friends()),
                    ElementsAre("1009", "1008", "1007", "1006", "1005", "1004", "1003", "1002", "1001"));
        // The last entry is the network's first row, id 1001.
        EXPECT_EQ(FBUserInfo::Friends().back()->Name(), "Biscuit Crumbleton");
        EXPECT_EQ(FBUserInfo::Friends().back()->ProfileImage(), nullptr);

        const auto& invitable = FBUserInfo::Non_App_Friends();
        ASSERT_GE(invitable.size(), 13U);
        for (const auto& user : invitable) {
            ASSERT_NE(user->ProfileImage(), nullptr);
            // The holder keeps the picture as a child named after the user's id.
            const auto& bitmap = user->ProfileImage()->Child<Bitmap>(user->ID());
            EXPECT_EQ(bitmap.Width(), 50) << user->Name();
        }
        // Progress is told once for each picture and ends at 1, the whole share.
        EXPECT_EQ(progress.size(), invitable.size());
        EXPECT_EQ(progress.back(), 1);
    }
}

TEST_F(SocialReadTest, AFriendListWithoutUserFriendsIsEmptyAndCompletesAtOnce)
{
    StartRun();
    const auto connection = New<ConnectToFacebook>(
        "2.6", "42", std::vector<std::string>{"user_friends", "public_profile"}, TheStage(), nullptr, nullptr);
    Host().Wait(0);
    // The box has to be clicked before the sign-in button, so that the sign-in goes ahead without
    // user_friends.
    ClickOn("box");
    ClickOn("signInBtn");
    Host().Wait(0);
    FBUserManager::Instance().GetFriends(FRIEND_FIELDS, Note("friends"), Note("failure"));
    Host().Wait(0);
    // A missing permission counts as success with an empty list, not as a failure.
    EXPECT_EQ(Trail(), "friends");
    EXPECT_THAT(FBUserInfo::Friends(), testing::IsEmpty());
}

TEST_F(SocialReadTest, AManagerIsMadeOnlyThroughItsInstance)
{
    // The mobile manager raises an error whose text names FBUserManager, and the whole text is
    // compared.
    EXPECT_EQ(ErrorOf([] { New<FBMobileUserManager>(); }),
              "Error: Instantiation failed: Use FBUserManager.getInstance() instead of new.");
}

struct SocialPageReadTest : RunTest
{
    SocialPageReadTest() { Restart({.page = &page}); }

    /// Answers the latest question to the page.
    void Answer(const Value& result, const Value& failure = Value())
    {
        // Passes the question's number, the result and the failure, in that order. As the counter
        // grows by one for each answer, every question must be answered once before the next is
        // asked.
        page.exposed.at("socialAnswer")({++answered, result, failure});
        Host().Wait(0);
    }

    ScriptedPage page;
    int answered = 0;
};

TEST_F(SocialPageReadTest, TheWebReadsThroughThePageAndAFailedWalkLeavesNoRows)
{
    FBUserManager::Instance().GetUser(PLAYER_FIELDS, Note("player"), Note("failure"));
    // No wait is needed before this check: the question reaches the page during the call itself.
    EXPECT_THAT(
        page.calls,
        ElementsAre(R"(BosswickSocial.api["/me","GET",{"fields":"id,first_name,last_name,locale,currency"},1])"));
    // The id comes as a number and is kept as the text "7". The currency is left out, so the user
    // has none instead of a default one.
    Answer(Record{{"id", 7}, {"first_name", "Ann"}, {"last_name", "Lee"}});
    EXPECT_EQ(Trail(), "player");
    EXPECT_EQ(FBUserInfo::User()->ID(), "7");
    EXPECT_EQ(FBUserInfo::User()->Name(), "Ann Lee");
    EXPECT_FALSE(FBUserInfo::User()->Currency().has_value());

    // A row without an id breaks the walk: the rows before it must not stay, or a retry would list them twice.
    const List friends{Record{{"id", "1"}, {"first_name", "A"}}, Record{{"first_name", "B"}},
                       Record{{"id", "3"}, {"first_name", "C"}}};
    FBUserManager::Instance().GetFriends(FRIEND_FIELDS, Note("friends"), Note("failure"));
    EXPECT_THAT(page.calls.back(), testing::HasSubstr(R"({"fields":"id,first_name,last_name","limit":5000})"));
    Answer(friends);
    EXPECT_EQ(Trail(), "failure");
    EXPECT_THAT(FBUserInfo::Friends(), testing::IsEmpty());

    FBUserManager::Instance().GetFriends(FRIEND_FIELDS, Note("friends"), Note("failure"));
    // Here the failure is the third argument and the result is empty, as when the network itself
    // refuses.
    Answer(Value(), Record{{"error", Record{{"message", "Session has expired."}}}});
    EXPECT_EQ(Trail(), "failure");

    FBUserManager::Instance().GetFriends(FRIEND_FIELDS, Note("friends"), Note("failure"));
    Answer(List{Record{{"id", "1"}, {"first_name", "A"}}, Record{{"id", "2"}, {"first_name", "B"}},
                Record{{"id", "3"}, {"first_name", "C"}}});
    EXPECT_EQ(Trail(), "friends");
    // Two failed reads came before this one. Had the first left its row behind, id 1 would be
    // listed twice.
    EXPECT_THAT(IdsOf(FBUserInfo::Friends()), ElementsAre("3", "2", "1"));
}

TEST_F(SocialPageReadTest, ThePlayerQueryTellsThatItStartedAndThatItEnded)
{
    std::vector<std::string> types;
    // Made directly instead of through a manager, so that its own events can be seen: one type for
    // the start, then the same type with _COMPLETE for the end.
    const auto query = New<FBGetUserFields>(
        Record{{"fields", "id"}},
        FacebookCallback::Unowned([&](const FacebookGraphAPIEvent& event) { types.push_back(event.Type()); }));
    Answer(Record{{"id", "7"}});
    EXPECT_THAT(types, ElementsAre("FacebookGraphAPIEventUSER_DETAILS", "FacebookGraphAPIEventUSER_DETAILS_COMPLETE"));
}

TEST_F(SocialPageReadTest, ARowWithoutAPictureGetsNoHolder)
{
    // Every picture request gets a 404, so row 1 has an address that leads to nothing and row 2
    // has no address at all.
    const TestServer pictures([](const TestServer::Request&) { return TestServer::Reply{404}; });
    FBUserManager::Instance().GetInvitableFriends(INVITABLE_FIELDS, Note("invitable"), Note("failure"));
    Answer(List{Record{{"id", "1"}, {"picture", Record{{"data", Record{{"url", pictures.Url("/1.png")}}}}}},
                Record{{"id", "2"}}});
    EXPECT_EQ(Trail(), "invitable") << "A picture that fails is skipped.";
    const auto& users = FBUserInfo::Non_App_Friends();
    ASSERT_EQ(users.size(), 2U);
    // The list is reversed: index 0 is id 2, which had no picture and so gets no holder. Index 1
    // is id 1, whose holder exists but stays empty after the 404.
    EXPECT_EQ(users[0]->ProfileImage(), nullptr);
    ASSERT_NE(users[1]->ProfileImage(), nullptr);
    EXPECT_EQ(users[1]->ProfileImage()->Children().size(), 0U);
}

/// Pictures that come slowly enough for many to be asked for at once. It counts how many are.
class SlowPictures
{
public:
    SlowPictures() : _server([this](const TestServer::Request&) { return Serve(); }) {}

    std::string Url(int id) const { return _server.Url("/pictures/" + std::to_string(id) + ".png"); }
    int MostAtOnce() const { return _mostAtOnce; }
    int Served() const { return _served; }

private:
    // Counts itself in, sleeps, then counts itself out. The first lock ends before the sleep; were
    // it held throughout, requests would pass one at a time and the peak could not rise above 1.
    TestServer::Reply Serve()
    {
        {
            const std::scoped_lock lock(_guard);
            // The increment comes before the comparison, so a request counts itself: with two
            // already in flight, the third makes the peak 3.
            _mostAtOnce = std::max(_mostAtOnce, ++_atOnce);
            ++_served;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const std::scoped_lock lock(_guard);
        --_atOnce;
        return {200, std::string(*StandIn::ReadFile("Site/social/pictures/100101.png"))};
    }

    std::mutex _guard;
    int _atOnce = 0;
    int _mostAtOnce = 0;
    int _served = 0;
    // Declared last because its handler uses the members above: they are built before the server
    // can call Serve, and are destroyed only after the server has gone.
    TestServer _server;
};

TEST_F(SocialPageReadTest, FiveThousandInvitableFriendsLoadWithNoMoreThanFiftyPicturesInFlight)
{
    constexpr int CROWD = 5000;
    const SlowPictures pictures;
    List rows;
    // The sleeps alone would add up to 10 seconds for 5000 pictures taken singly at 2 ms each,
    // against 0.2 seconds with fifty at a time.
    for (int id = 1; id <= CROWD; ++id) {
        rows.emplace_back(Record{{"id", id},
                                 {"first_name", "Friend"},
                                 {"last_name", std::to_string(id)},
                                 {"picture", Record{{"data", Record{{"url", pictures.Url(id)}}}}}});
    }
    double progress = 0;
    int progressCount = 0;
    FBUserManager::Instance().GetInvitableFriends(INVITABLE_FIELDS, Note("invitable"), Note("failure"),
                                                  Callback<double>::Unowned([&](double share) {
                                                      progress = share;
                                                      ++progressCount;
                                                  }));
    Answer(rows);
    // The pictures come from a server that takes real time, so the test waits for the last
    // progress call and not for a fixed span.
    ASSERT_TRUE(Host().WaitUntil([&] { return progressCount == CROWD; }, 600'000));
    // Gives a completion still in the queue its turn before the trail is read.
    Host().Wait(0);
    EXPECT_EQ(Trail(), "invitable");
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(pictures.Served(), CROWD);
    EXPECT_LE(pictures.MostAtOnce(), 50);
    EXPECT_GT(pictures.MostAtOnce(), 2) << "The pictures came one by one, which says nothing of the limit.";
    const auto& users = FBUserInfo::Non_App_Friends();
    ASSERT_EQ(users.size(), static_cast<std::size_t>(CROWD));
    // One child in each holder shows that every picture arrived and none was added twice.
    EXPECT_TRUE(
        std::ranges::all_of(users, [](const auto& user) { return user->ProfileImage()->Children().size() == 1; }));
}

} // namespace
