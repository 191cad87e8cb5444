#include "game/UI/CarsUI.h"

#include "engine/Helpers/NumberHelper.h"
#include "engine/Maths/Constants.h"
#include "platform/Tweens/Tween.h"

#include <algorithm>

namespace BosswickCom {
namespace {

using NumberHelper::randRangeInteger;

constexpr double STAGE_WIDTH = Constants::ScreenDimensions.X;
constexpr double STAGE_HEIGHT = Constants::ScreenDimensions.Y;
/// Between the lower lane and the bottom of the stage.
constexpr double KERB = 20;

} // namespace

CarsUI::CarsUI() : _timer(New<Timer>(static_cast<Millis>(randRangeInteger(500, 1000))))
{
    _timer->AddListener(Events::TICK, {this, &CarsUI::SetOff});
    _timer->Start();
}

void CarsUI::SetOff()
{
    const auto kind = static_cast<std::size_t>(randRangeInteger(1, VEHICLES.size()));
    const Ref<Clip> vehicle = Clip::Create(VEHICLES[kind - 1]);
    // Its picture does not change on the way, so it is drawn once and then only moved.
    vehicle->SetCached(true);
    const double width = vehicle->Width();
    const double height = vehicle->Height();

    // The vehicle faces right: one that drives to the left, in the lower lane, is mirrored.
    const bool drivesLeft = randRangeInteger(1, 2) == 2;
    if (drivesLeft) {
        vehicle->SetScaleX(-1);
        vehicle->SetPosition(STAGE_WIDTH + width, STAGE_HEIGHT - height - KERB);
    } else {
        vehicle->SetPosition(-width, STAGE_HEIGHT - 2 * height - KERB);
    }
    AddChild(*vehicle);
    _vehicles.push_back(vehicle);

    const Weak<Clip> driving = vehicle;
    Tween::Of(*vehicle, randRangeInteger(5, 6))
        .To(Property::X, drivesLeft ? -width : STAGE_WIDTH + width)
        .Eased(Ease::Linear)
        .OnComplete({this, [this, driving] { Arrive(*driving); }});

    _timer->SetDelay(static_cast<Millis>(randRangeInteger(1500, 9000)));
}

void CarsUI::Arrive(Clip& vehicle)
{
    Tween::KillAllOf(vehicle);
    std::erase_if(_vehicles, [&](const Ref<Clip>& driving) { return driving.Get() == &vehicle; });
    vehicle.RemoveFromParent();
}

void CarsUI::RemoveAll()
{
    if (_timer) {
        _timer->Stop();
        _timer->RemoveListener(Events::TICK, {this, &CarsUI::SetOff});
        _timer = nullptr;
    }
    while (!_vehicles.empty()) {
        const Ref<Clip> vehicle = std::move(_vehicles.back());
        _vehicles.pop_back();
        Tween::KillAllOf(*vehicle);
        vehicle->RemoveFromParent();
    }
    RemoveChildren();
}

} // namespace BosswickCom
