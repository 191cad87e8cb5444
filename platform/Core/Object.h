#pragma once

#include <cstddef>
#include <string>
#include <typeinfo>

namespace Platform {

class Object;

namespace Detail {

/// An object's counts. They outlast it for as long as any reference remains, so no reference ever dangles.
struct Life
{
    Object* object = nullptr; ///< Null once destroyed.
    int owners = 1;           ///< The first is the constructor, which may therefore hand out `this`.
    int holders = 1;          ///< Everything that points here: the object itself and references of both kinds.
};

void DropOwner(Life& life);
void DropHolder(Life& life);
[[noreturn]] void RaiseNone();
[[noreturn]] void RaiseWrongClass(const Object& object, const std::type_info& wanted);

} // namespace Detail

/// The base of everything that `Ref`, `Weak` and `Callback` can point at. Make one with `New`.
///
/// An object whose last `Ref` goes is destroyed at the end of the loop's turn, never under a running handler.
class Object
{
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The name of the object's class, without its namespace.
    virtual std::string ClassName() const;

    /// Destroys the objects that nothing owns any more, and those that only they owned.
    static void DestroyUnowned();
    static std::size_t LiveCount();

private:
    template <class, bool>
    friend class Reference;

    Detail::Life* _life;
};

/// The name of a class with its namespaces.
std::string QualifiedName(const std::type_info& type);

/// The object as a `T`; raises an error when it is something else.
template <class T>
T& Cast(Object& object)
{
    if (auto* result = dynamic_cast<T*>(&object))
        return *result;
    Detail::RaiseWrongClass(object, typeid(T));
}

} // namespace Platform
