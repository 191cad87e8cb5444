#pragma once

#include "engine/System/Class.h"
#include "platform/Display/Sprite.h"

namespace TidbitEngine {

/// Holds one new instance of an asset class, and bears that class's name.
class Base2DObject : public Sprite
{
public:
    /// With `centers`, the instance is moved up and left by half its size.
    explicit Base2DObject(const Class& assetClass, bool centers = false);
    explicit Base2DObject(std::string_view clipName, bool centers = false)
        : Base2DObject(Class::OfClip(clipName), centers)
    {}

    /// Drops the instance and the name. The holder itself stays where it is.
    void destroy();

    const Ref<DisplayObject>& DisplayObj() const { return _instance; }

    /// As the instance was when it was made.
    int HalfWidth() const { return _halfWidth; }
    int HalfHeight() const { return _halfHeight; }

private:
    Ref<DisplayObject> _instance;
    int _halfWidth;
    int _halfHeight;
};

} // namespace TidbitEngine
