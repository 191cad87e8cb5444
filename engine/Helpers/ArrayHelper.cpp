#include "engine/Helpers/ArrayHelper.h"

#include <cmath>

namespace TidbitEngine::ArrayHelper {
namespace {

bool AreLooselyEqual(const Value& a, const Value& b)
{
    if (a.IsNone() || b.IsNone())
        return a.IsNone() && b.IsNone();
    return a.GetKind() == b.GetKind() ? a == b : a.ToNumber() == b.ToNumber();
}

} // namespace

List RandomSplice(const List& list, std::size_t count)
{
    if (list.size() < count)
        return list;
    List remaining = CopyArray(list);
    List picked;
    while (picked.size() < count) {
        const auto pick = remaining.begin() + RandomIndex(remaining.size());
        picked.push_back(*pick);
        remaining.erase(pick);
    }
    return picked;
}

double FindIndex(const Value& value, const List& list)
{
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const Value& v) { return AreLooselyEqual(v, value); });
    return found == list.end() ? std::nan("") : static_cast<double>(found - list.begin());
}

std::vector<XmlElement> arrayToXMLList(const List& list, const std::string& tag)
{
    std::vector<XmlElement> elements;
    for (const Value& value : list)
        elements.push_back({.name = tag, .text = value.ToText()});
    return elements;
}

int indexOfProperties(const List& list, std::string_view name)
{
    const auto found = std::find_if(list.rbegin(), list.rend(), [&](const Value& value) {
        return value.GetKind() == Value::Kind::Record && value.AsRecord().Has(name);
    });
    return static_cast<int>(list.rend() - found) - 1;
}

Value valueOfProperty(const List& list, std::string_view name)
{
    const int index = indexOfProperties(list, name);
    return index < 0 ? nullptr : list[index];
}

} // namespace TidbitEngine::ArrayHelper
