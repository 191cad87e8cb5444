#pragma once

#include "engine/Namespace.h"
#include "platform/Core/Error.h"
#include "platform/Core/Random.h"
#include "platform/Data/Xml.h"

#include <algorithm>
#include <optional>

/// What is random here is drawn from the generator, not from the pool.
namespace TidbitEngine::ArrayHelper {

inline std::ptrdiff_t RandomIndex(std::size_t length)
{
    return static_cast<std::ptrdiff_t>(Random::Next() * static_cast<double>(length));
}

template <class T>
void Shuffle(std::vector<T>& list)
{
    for (std::size_t unmoved = list.size(); unmoved > 0; --unmoved) {
        const auto taken = list.begin() + RandomIndex(unmoved);
        std::rotate(taken, taken + 1, list.end());
    }
}

template <class T>
void SwapPosition(std::size_t a, std::size_t b, std::vector<T>& list)
{
    if (std::max(a, b) >= list.size())
        throw Error("There is no position " + std::to_string(std::max(a, b)) + " to swap.");
    std::swap(list[a], list[b]);
}

/// For an empty list a `T` made of nothing: an empty reference, or an unset value.
template <class T>
T GetRandomElementOf(const std::vector<T>& list)
{
    const std::ptrdiff_t index = RandomIndex(list.size());
    return list.empty() ? T() : list[index];
}

/// Values never change, so the copy shares nothing that could.
inline List CopyArray(const List& list)
{
    return list;
}

/// `count` different elements in random order; the list as it is when it has fewer.
List RandomSplice(const List& list, std::size_t count);

template <class T>
bool CheckExisting(const std::type_identity_t<T>& value, const std::vector<T>& list)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// The first position, where a number equals its text; not a number when there is none.
double FindIndex(const Value& value, const List& list);

std::vector<XmlElement> arrayToXMLList(const List& list, const std::string& tag);

/// The last position that holds a record with such a field, or -1.
int indexOfProperties(const List& list, std::string_view name);
/// That record itself, or null.
Value valueOfProperty(const List& list, std::string_view name);

} // namespace TidbitEngine::ArrayHelper
