#pragma once

#include "tests/Support/CannedGameTest.h"

#include "game/Windows/CheckInWindow.h"
#include "game/Windows/RankRewardsWindow.h"

#include <initializer_list>

namespace Tests {

/// The check-in and rank reward windows on canned replies: the player of `LoadAccount` in a month of 31 days, on
/// its 7th, with the windows' texts and sounds, over a screen on which windows open.
class CheckInFixture : public CannedGameTest
{
protected:
    CheckInFixture() { StartMonth(31, 7); }

    /// A new run, whose server clock says that the month has that many days and which of them is today.
    void StartMonth(std::uint32_t days, std::uint32_t today);

    static void SetCheckIns(std::initializer_list<int> days);
    /// The reply block of check-ins on those days.
    static std::string CheckInsBlock(std::initializer_list<int> days);
    /// Rows of `id`, `days`, `goldfish` and `claimed`, as JSON.
    static void SetRewards(std::string_view rows);

    Platform::Ref<BosswickCom::CheckInWindow> OpenCheckIn() { return Open<BosswickCom::CheckInWindow>(); }
    Platform::Ref<BosswickCom::RankRewardsWindow> OpenRankRewards() { return Open<BosswickCom::RankRewardsWindow>(); }
    static std::size_t OpenWindows();

    /// What the text field that a player finds by that target holds.
    static std::string Shown(std::string_view target);

private:
    template <class W>
    Platform::Ref<W> Open()
    {
        auto window = Platform::New<W>();
        OpenWindow(*window);
        return window;
    }
    void OpenWindow(BosswickCom::IWindow& window);

    bool _isFirstRun = true;
};

} // namespace Tests
