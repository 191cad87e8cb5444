#include "game/UI/GoldfishRain.h"

#include "engine/Helpers/FilterHelper.h"
#include "engine/Maths/Constants.h"
#include "platform/Core/Random.h"
#include "platform/Tweens/Tween.h"

#include <algorithm>

namespace BosswickCom {
namespace {

constexpr Millis EVERY = 100;
constexpr double FALL_SECONDS = 2;
/// Head down: the fish faces right at rest.
constexpr double HEAD_DOWN = 90;

} // namespace

GoldfishRain::GoldfishRain(Callback<> over, std::uint32_t count)
    : _over(std::move(over)), _stageWidth(Constants::ScreenDimensions.X), _stageHeight(Constants::ScreenDimensions.Y)
{
    IgnorePointer();
    if (count == 0) {
        // A timer without a count would never stop; a rain of no fish is over as soon as it has begun.
        Tween::DelayedCall(*this, 0, _over);
        return;
    }
    _timer = New<Timer>(EVERY, static_cast<int>(count));
    _timer->AddListener(Events::TICK, {this, &GoldfishRain::CreateGoldfish});
    _timer->Start();
}

void GoldfishRain::CreateGoldfish()
{
    const Ref<Clip> fish = Clip::Create("GoldFish");
    fish->SetRotation(HEAD_DOWN);
    // Turned about its top-left corner, the fish lies left of its x.
    fish->SetPosition(std::max(Random::Next() * _stageWidth, fish->Width()), -fish->Height());
    fish->SetCached(true);
    FilterHelper::dropShadowFilter(*fish);
    AddChild(*fish);
    _fish.push_back(fish);

    const Weak<Clip> falling = fish;
    const auto land = [this, falling] { RemoveFish(*falling); };
    Tween::Of(*fish, FALL_SECONDS).To(Property::Y, _stageHeight).Eased(Ease::Linear).OnComplete({this, land});
}

void GoldfishRain::RemoveFish(Clip& fish)
{
    std::erase_if(_fish, [&](const Ref<Clip>& falling) { return falling.Get() == &fish; });
    fish.RemoveFromParent();
    if (_fish.empty() && !(_timer && _timer->IsRunning())) {
        StopTimer();
        _fish.shrink_to_fit();
        _over();
    }
}

void GoldfishRain::StopTimer()
{
    if (!_timer)
        return;
    _timer->Stop();
    _timer->RemoveListener(Events::TICK, {this, &GoldfishRain::CreateGoldfish});
    _timer = nullptr;
}

void GoldfishRain::RemoveAll()
{
    StopTimer();
    Tween::KillAllOf(*this);
    for (const Ref<Clip>& fish : std::exchange(_fish, {})) {
        Tween::KillAllOf(*fish);
        fish->RemoveFromParent();
    }
    RemoveChildren();
}

} // namespace BosswickCom
