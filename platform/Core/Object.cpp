/*
 * Counts owners and holders of each object and puts off destruction: losing the last owner only
 * queues the object, and DestroyUnowned deletes it later if it is still unowned. The counts live
 * apart from the object and go with their last holder.
 */
#include "platform/Core/Object.h"

#include "platform/Core/Error.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <utility>
#include <vector>

namespace Platform {
namespace {

std::vector<Detail::Life*> unowned;
std::size_t liveCount = 0;

std::string BareName(const std::type_info& type)
{
    const std::string name = QualifiedName(type);
    // Looks for the last colon before any template arguments, so Platform::Box<Platform::Rect>
    // becomes Box<Platform::Rect>.
    const auto colon = name.rfind(':', name.find('<'));
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

} // namespace

std::string QualifiedName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return readable ? readable.get() : type.name();
}

void Detail::DropOwner(Life& life)
{
    if (--life.owners == 0 && life.object) {
        // The queue is a holder too, which keeps the counts readable until DestroyUnowned gets to
        // them.
        ++life.holders;
        unowned.push_back(&life);
    }
}

void Detail::DropHolder(Life& life)
{
    if (--life.holders == 0)
        delete &life;
}

void Detail::RaiseNone()
{
    throw Error("An object is needed here, but there is none.");
}

void Detail::RaiseWrongClass(const Object& object, const std::type_info& wanted)
{
    throw Error("A " + object.ClassName() + " is not a " + BareName(wanted) + ".");
}

Object::Object() : _life(new Detail::Life{this})
{
    ++liveCount;
}

Object::~Object()
{
    --liveCount;
    // An object that found an owner and lost it again is queued twice. The null makes the second
    // delete do nothing.
    _life->object = nullptr;
    Detail::DropHolder(*_life);
}

std::string Object::ClassName() const
{
    return BareName(typeid(*this));
}

void Object::DestroyUnowned()
{
    while (!unowned.empty()) {
        // Destructors drop references and so add to the queue. Taking the batch out first keeps
        // this loop's iterators valid, and the outer loop handles the additions.
        for (Detail::Life* life : std::exchange(unowned, {})) {
            // It may have found a new owner since, as a child does that moves between parents.
            if (life->owners == 0)
                delete life->object;
            Detail::DropHolder(*life);
        }
    }
}

std::size_t Object::LiveCount()
{
    return liveCount;
}

} // namespace Platform
