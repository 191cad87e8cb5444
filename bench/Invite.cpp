#include "Frames.h"

#include "engine/Facebook/FBUserInfo.h"
#include "game/Screens/GameScreen.h"
#include "game/Windows/FriendInviteWindow.h"
#include "game/Windows/WindowManager.h"
#include "platform/Clips/Clip.h"

using namespace Platform;
using namespace BosswickCom;

namespace {

/// An empty screen, which holds the windows.
struct Lobby : GameScreen
{};

/// A run with the account, on a screen that holds windows, and that many friends to invite, each with a picture of
/// 50 square, in no order.
struct Invite : Bench::AccountRun
{
    explicit Invite(int friends)
    {
        ScreenManager::Instance().changeScene(*New<Lobby>());
        FBUserInfo::Users users;
        for (int n = 0; n < friends; ++n) {
            const auto picture = New<Sprite>();
            picture->AddChild(Clip::Create("Cat_mc" + std::to_string(n % 20 + 1)))->SetSize(50, 50);
            const int scrambled = n * 7919 % friends;
            users.push_back(New<FBUser>(std::to_string(200000 + n), "Friend" + std::to_string(scrambled),
                                        n % 3 ? "Whiskerton" : "McGraw", picture));
        }
        FBUserInfo::Non_App_Friends(std::move(users));
        host.Wait(0);
    }
};

/// The window built and drawn for the first time in each iteration, as when the player opens it from the squad's.
/// `InviteWindow/5000` takes at most 12 times `InviteWindow/500`, and at most 500 times `StageBlend`.
void OpenInviteWindow(benchmark::State& state)
{
    Invite run(static_cast<int>(state.range(0)));
    Ref<FriendInviteWindow> window;
    Bench::RunFrames(state, run.host, [&](int) {
        if (window)
            WindowManager::Instance().RemoveWindow(*window);
        window = New<FriendInviteWindow>();
        WindowManager::Instance().CreateWindow(*window);
    });
}

} // namespace

BENCHMARK(OpenInviteWindow)->Name("InviteWindow")->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
