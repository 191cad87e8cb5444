/*
 * Hides a member pointer, or a getter and setter pair, behind one type that reads and writes a
 * number as a double. A property holds no object; the caller passes one to each call, and it is
 * cast to the class that the property was made for. The kind of access is chosen by the
 * constructor and reached through virtual calls.
 */
#pragma once

#include "platform/Display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {

/// A number of some class that a tween can move: a member, or a getter with its setter.
class Property
{
public:
    // Not explicit, so a member pointer can be passed directly where a property is expected.
    template <class T>
    Property(double T::*member) : _access(std::make_shared<Member<T>>(member))
    {}

    // The getter must be const and return exactly the type that the setter takes, and both must be
    // declared by the same class, or the template does not match.
    template <class T, class Number>
    Property(Number (T::*get)() const, void (T::*set)(Number))
        : _access(std::make_shared<Accessors<T, Number>>(std::pair(get, set)))
    {}

    /// These raise an error for an object of another class.
    double Get(Object& object) const { return _access->Get(object); }
    void Set(Object& object, double value) const { _access->Set(object, value); }

    // Compares what is accessed and not the shared pointers, so two properties made separately
    // from one member are equal. Tweens depend on this to find rivals for a property.
    bool operator==(const Property& other) const { return _access->Equals(*other._access); }

    // Of display objects.
    static const Property X, Y, SCALE_X, SCALE_Y, ROTATION, DEPTH, ALPHA, WIDTH, HEIGHT;

private:
    struct Access
    {
        virtual ~Access() = default;
        virtual double Get(Object& object) const = 0;
        virtual void Set(Object& object, double value) const = 0;
        virtual bool Equals(const Access& other) const = 0;
    };

    template <class Key>
    struct Keyed : Access
    {
        explicit Keyed(Key given) : key(given) {}

        bool Equals(const Access& other) const override
        {
            // The cast gives null for another type of key, so a member never equals an accessor
            // pair, and only pointers of one type are compared.
            const auto* same = dynamic_cast<const Keyed*>(&other);
            return same && same->key == key;
        }

        Key key;
    };

    template <class T>
    struct Member final : Keyed<double T::*>
    {
        using Keyed<double T::*>::Keyed;
        double Get(Object& object) const override { return Cast<T>(object).*this->key; }
        void Set(Object& object, double value) const override { Cast<T>(object).*this->key = value; }
    };

    template <class T, class Number, class Base = Keyed<std::pair<Number (T::*)() const, void (T::*)(Number)>>>
    struct Accessors final : Base
    {
        using Base::Base;
        double Get(Object& object) const override { return (Cast<T>(object).*this->key.first)(); }
        void Set(Object& object, double value) const override
        {
            if constexpr (std::is_integral_v<Number>) {
                static_assert(sizeof(Number) <= 4, "A wider number does not fit a double.");
                using Limits = std::numeric_limits<Number>;
                // Rounds, since the conversion alone would cut 2.9 down to 2, and clamps: an
                // unsigned 8-bit number takes 300 as 255 and -4 as 0. NaN has no integer value, so
                // the present value is set again.
                value = std::isnan(value) ? Get(object)
                                          : std::clamp<double>(std::round(value), Limits::min(), Limits::max());
            }
            (Cast<T>(object).*this->key.second)(static_cast<Number>(value));
        }
    };

    // Immutable, so copies of a property can share it.
    std::shared_ptr<const Access> _access;
};

inline const Property Property::X{&DisplayObject::X, &DisplayObject::SetX};
inline const Property Property::Y{&DisplayObject::Y, &DisplayObject::SetY};
inline const Property Property::SCALE_X{&DisplayObject::ScaleX, &DisplayObject::SetScaleX};
inline const Property Property::SCALE_Y{&DisplayObject::ScaleY, &DisplayObject::SetScaleY};
inline const Property Property::ROTATION{&DisplayObject::Rotation, &DisplayObject::SetRotation};
inline const Property Property::DEPTH{&DisplayObject::Depth, &DisplayObject::SetDepth};
inline const Property Property::ALPHA{&DisplayObject::Alpha, &DisplayObject::SetAlpha};
// A call through a member pointer still reaches an override, so for a text field this resizes the
// box.
inline const Property Property::WIDTH{&DisplayObject::Width, &DisplayObject::SetWidth};
inline const Property Property::HEIGHT{&DisplayObject::Height, &DisplayObject::SetHeight};

} // namespace Platform
