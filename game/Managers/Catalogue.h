#pragma once

#include "game/Namespace.h"
#include "platform/Core/Ref.h"
#include "platform/Data/Utf8.h"
#include "platform/Data/Value.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace BosswickCom {

/// A manager's list of records, which it hands out live: readers may sort it in place.
template <class T>
using Catalogue = std::vector<Ref<T>>;

/// Sorts the list in place by a text of each entry, descending by UTF-16 code units, as a gallery that adds from the
/// last entry wants it; equal texts keep their order. Each text is read once, so that a long list sorts fast.
template <class T, class ReadText>
void SortByTextDescending(std::vector<Ref<T>>& list, const ReadText& text)
{
    std::vector<std::pair<std::u16string, Ref<T>>> keyed;
    keyed.reserve(list.size());
    for (const Ref<T>& entry : list)
        keyed.emplace_back(Platform::Utf8::SortKey(text(*entry)), entry);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t n = 0; n < keyed.size(); ++n)
        list[n] = std::move(keyed[n].second);
}

/// The last entry that passes, since the entry added last wins; none when none does.
template <class T, class Test>
Ref<T> FindLast(const Catalogue<T>& catalogue, const Test& test)
{
    for (auto entry = catalogue.rbegin(); entry != catalogue.rend(); ++entry)
        if (test(**entry))
            return *entry;
    return nullptr;
}

template <class T, class Id>
Ref<T> FindById(const Catalogue<T>& catalogue, const Id& id)
{
    return FindLast(catalogue, [&](const T& entry) { return entry.ID() == id; });
}

/// What puts in place a block of a reply that has been read: nothing changes until it is called.
using Change = std::function<void()>;

/// Reads every row now, and gives what puts the entries read in place of the list's. `read` gives null for a row
/// that is left out.
template <class T, class Read>
Change Replacing(Catalogue<T>& catalogue, const Value& rows, const Read& read)
{
    Catalogue<T> entries;
    for (const Value& row : rows.AsList())
        if (Ref<T> entry = read(row))
            entries.push_back(std::move(entry));
    return [&catalogue, entries = std::move(entries)] { catalogue = entries; };
}

/// Replaces the list's entries with those read from the rows, once all are read.
template <class T, class Read>
void Replace(Catalogue<T>& catalogue, const Value& rows, const Read& read)
{
    Replacing(catalogue, rows, read)();
}

/// The clip of an id in a table of pictures.
template <class Id, std::size_t N, class Key>
std::optional<std::string_view> ClipOf(const std::pair<Id, std::string_view> (&table)[N], const Key& id)
{
    for (const auto& [key, clip] : table)
        if (key == id)
            return clip;
    return std::nullopt;
}

} // namespace BosswickCom
