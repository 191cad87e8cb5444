#pragma once

#include "platform/Core/Time.h"
#include "platform/Tweens/Ease.h"
#include "platform/Tweens/Property.h"

namespace Platform {

/// Moves numbers of an object over time. It runs by itself, and ends with its target.
///
///     Tween::Of(bar, 0.5).To(Property::SCALE_X, health / maxHealth).OnComplete({this, &BattleScreen::DoTurn});
///
/// It ends exactly on time and exactly on its values. Of two tweens that would move one property at once, the
/// newer takes it; one that is left with none ends without completing.
class Tween : public Object
{
public:
    /// To reverse or kill it later, keep the result in a `Ref` member; in its own callback it would own itself.
    static Tween& Of(Object& target, double seconds, double delay = 0);
    static Tween& DelayedCall(Object& owner, double seconds, Callback<> callback);

    /// Ends the tweens and delayed calls of an object where they are, without completing them.
    static void KillAllOf(const Object& target);

    /// From the value that the property has when the tween begins.
    Tween& To(const Property& property, double value);
    /// Sets the property at once, to move it back to the value it had.
    Tween& From(const Property& property, double value);
    /// Quadratic ease-out unless this is called.
    Tween& Eased(Easing easing);

    Tween& OnUpdate(Callback<> callback);
    Tween& OnComplete(Callback<> callback);
    Tween& OnReverseComplete(Callback<> callback);

    /// Turns round and retraces the way, also from a tween's end. A killed tween stays dead.
    void Reverse();
    void Kill();
    bool IsActive() const { return _state == State::Waiting || _state == State::Running; }

    /// Tweens and delayed calls that exist, active or kept by someone.
    static std::size_t LiveCount();

private:
    friend class TweenRunner;

    enum class State
    {
        Waiting,
        Running,
        Finished,
        Killed,
    };

    struct Track
    {
        Property property;
        std::optional<double> from;
        double to;
    };

    Tween(Object& target, Millis duration, Millis delay);
    ~Tween() override;

    void Claim(Track& track);
    void EndDelay();
    void Begin();
    void Apply();
    void Notify();
    bool IsUnderWay() const;
    void Surrender(const Property& property);

    /// How far along its way the tween is; negative during the delay.
    Millis Position() const;
    Millis EndTime() const { return _isReversed ? _since + _positionThen : _since + _duration - _positionThen; }
    Millis NextDeadline() const;

    Weak<Object> _target;
    std::vector<Track> _tracks;
    Easing _easing = Ease::QuadOut;
    Callback<> _onUpdate;
    Callback<> _onComplete;
    Callback<> _onReverseComplete;

    State _state;
    Millis _duration;
    Millis _since; ///< When it was made, or last turned round.
    Millis _positionThen;
    bool _isReversed = false;
};

} // namespace Platform
