#pragma once

#include "engine/Namespace.h"
#include "platform/Display/DisplayObject.h"

namespace TidbitEngine {

class GalleryItem : public Object
{
public:
    GalleryItem(std::string id, DisplayObject& object, std::uint32_t index)
        : _id(std::move(id)), _object(&object), _index(index)
    {}

    const std::string& ID() const { return _id; }
    DisplayObject& DisObject() const { return *_object; }
    /// In the order of addition, from 1. It stays when other items are removed.
    std::uint32_t Index() const { return _index; }

private:
    std::string _id;
    Ref<DisplayObject> _object;
    std::uint32_t _index;
};

} // namespace TidbitEngine
