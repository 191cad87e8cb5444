#pragma once

#include "tests/Support/CannedHttp.h"
#include "tests/Support/RunTest.h"

namespace Tests {

/// The base of tests of the game's managers on replies that the test writes by hand, so that a mistake shared by
/// the game and the stand-in still shows. The game server is at `SERVER`; the test answers each request in turn.
class CannedGameTest : public RunTest
{
public:
    static constexpr std::string_view SERVER = "https://game.test";

protected:
    CannedGameTest();
    ~CannedGameTest() override;

    /// Answers the oldest open request to the script, such as "AccountInfo.php" (or a path from the top of the server,
    /// such as "/texts.xml"), with this text, and lets the reply
    /// be handled. Fails the test if there is none.
    void Answer(std::string_view script, std::string_view body, int status = 200);
    /// The request to the script fails, as a network fault would, on both attempts.
    void Refuse(std::string_view script);
    /// The names of the parameters of the oldest open request to the script, in the order sent, a blank between.
    std::string SentInOrder(std::string_view script) const;
    /// Whether a request to the script is open.
    bool IsOpen(std::string_view script) const;
    /// The parameters of the oldest open request to the script.
    Platform::Record Sent(std::string_view script) const;
    /// The messages of the error reports sent since the last call, which it answers.
    std::vector<std::string> TakeReports();

    /// Makes the player's account current, as the server would send it: id "100001", token "tok", level 12,
    /// 50 goldfish, 1000 purrweed, 2500.5 cash, stamina 20 of 30.
    void LoadAccount(const Platform::Record& changes = {});
    /// Replaces the account's statistics as a reply would, with the fields given in place of those of `StatsBlock`.
    static void ChangeStats(const Platform::Record& changes);
    /// The account reply of `LoadAccount`, with the fields given in place of its own.
    static std::string AccountReply(const Platform::Record& changes = {});
    /// A statistics block as most replies carry it, with the fields given in place of its own.
    static std::string StatsBlock(const Platform::Record& changes = {});
    /// Loads a locale file that holds these texts.
    void LoadTexts(const std::vector<std::pair<std::string, std::string>>& texts);

    CannedHttp network;
};

} // namespace Tests
