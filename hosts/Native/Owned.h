#pragma once

#include <memory>

namespace Hosts {

template <auto FREE>
struct FreeWith
{
    template <class T>
    void operator()(T* pointer) const
    {
        FREE(pointer);
    }
};

/// Something from a C library, with the function that frees it.
template <class T, auto FREE>
using Owned = std::unique_ptr<T, FreeWith<FREE>>;

} // namespace Hosts
