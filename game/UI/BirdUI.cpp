/*
 * One timer drives the flights: a tick creates a bird, starts its tween and picks a new delay of
 * four to six seconds. The tween's end takes the bird out of the list and off the stage, while
 * RemoveAll stops the timer and clears whatever is still flying.
 */
#include "game/UI/BirdUI.h"

#include "engine/Helpers/NumberHelper.h"
#include "engine/Maths/Constants.h"
#include "platform/Tweens/Tween.h"

#include <algorithm>

namespace BosswickCom {
namespace {

using NumberHelper::randRangeInteger;
using NumberHelper::randRangeNumber;

constexpr double STAGE_WIDTH = Constants::ScreenDimensions.X;
/// Birds keep to the upper half of the stage.
constexpr double SKY_BOTTOM = Constants::ScreenDimensions.Y / 2;

} // namespace

BirdUI::BirdUI() : _timer(New<Timer>(static_cast<Millis>(randRangeInteger(500, 1000))))
{
    _timer->AddListener(Events::TICK, {this, &BirdUI::SetOff});
    _timer->Start();
}

void BirdUI::SetOff()
{
    const Ref<Clip> bird = Clip::Create("Bird");
    const double width = bird->Width();
    const double height = bird->Height();

    // The bird faces left: one that flies to the right is mirrored.
    const bool fliesRight = randRangeInteger(1, 2) == 1;
    if (fliesRight)
        bird->SetScaleX(-1);
    // A bird 40 wide and 30 high that flies right goes from x = -40 to 40 past the right edge, and
    // starts at least 30 below the top.
    bird->SetPosition(fliesRight ? -width : STAGE_WIDTH + width, randRangeInteger(height, SKY_BOTTOM - height));
    AddChild(*bird);
    _birds.push_back(bird);

    const double endX = fliesRight ? STAGE_WIDTH + width : -width;
    const double endY = randRangeNumber(-height, SKY_BOTTOM - height);
    // Held weakly, so the callback itself does not keep the bird alive.
    const Weak<Clip> flying = bird;
    Tween::Of(*bird, randRangeInteger(5, 6))
        .To(Property::X, endX)
        .To(Property::Y, endY)
        .Eased(Ease::Linear)
        .OnComplete({this, [this, flying] { Arrive(*flying); }});

    _timer->SetDelay(static_cast<Millis>(randRangeInteger(4000, 6000)));
}

void BirdUI::Arrive(Clip& bird)
{
    Tween::KillAllOf(bird);
    std::erase_if(_birds, [&](const Ref<Clip>& flying) { return flying.Get() == &bird; });
    bird.RemoveFromParent();
}

void BirdUI::RemoveAll()
{
    // The timer is null after the first call, so a second call skips this block.
    if (_timer) {
        _timer->Stop();
        _timer->RemoveListener(Events::TICK, {this, &BirdUI::SetOff});
        _timer = nullptr;
    }
    while (!_birds.empty()) {
        // This reference keeps the bird alive between leaving the list and leaving the stage.
        const Ref<Clip> bird = std::move(_birds.back());
        _birds.pop_back();
        Tween::KillAllOf(*bird);
        bird->Stop();
        bird->RemoveFromParent();
    }
    RemoveChildren();
}

} // namespace BosswickCom
