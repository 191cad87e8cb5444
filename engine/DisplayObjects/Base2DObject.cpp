/*
 * Creates the asset as a child and notes half its size once, so the halves stay valid after
 * `destroy`.
 */
#include "engine/DisplayObjects/Base2DObject.h"

#include "platform/Data/Numbers.h"

namespace TidbitEngine {

Base2DObject::Base2DObject(const Class& assetClass, bool centers)
    : _instance(AddChild(assetClass.Create<DisplayObject>())), _halfWidth(ToInteger(_instance->Width() / 2)),
      _halfHeight(ToInteger(_instance->Height() / 2))
{
    SetName(assetClass.name);
    // An instance of 51 by 20 goes to (-25.5, -10).
    if (centers)
        _instance->SetPosition(-_instance->Width() / 2, -_instance->Height() / 2);
}

void Base2DObject::destroy()
{
    SetName("");
    // The member is emptied first, so a second call finds nothing to remove.
    if (const Ref<DisplayObject> instance = std::exchange(_instance, nullptr))
        RemoveChild(*instance);
}

} // namespace TidbitEngine
