#pragma once

#include "engine/DisplayObjects/Base2DObject.h"

namespace TidbitEngine {

/// The holder of a still picture.
class BaseSprite : public Base2DObject
{
public:
    using Base2DObject::Base2DObject;
};

} // namespace TidbitEngine
