#include "BlockSpoiling.h"

#include <optional>

namespace Tests {
namespace {

using Json = nlohmann::json;

constexpr std::string_view NONSENSE = "n/a";
/// The catalogue's cats are numbered from 1, and far fewer.
constexpr int UNKNOWN_CAT = 999;

/// A cat's picture is found by its id: the catalogue's own rows hold it as `id`.
bool NamesACat(std::string_view block, std::string_view key)
{
    return key == "cat_idFK" || key == "senderCatId" || (block == "Cats" && key == "id");
}

/// Each value of the rows for which the test holds.
template <class Test>
void SetEach(Json& rows, const Json& value, const Test& test)
{
    for (Json& row : rows)
        if (row.is_object())
            for (auto& [key, inner] : row.items())
                if (test(key))
                    inner = value;
}

/// None for a block that is dropped.
std::optional<Json> Spoiled(std::string_view block, Json rows, Spoiling spoiling)
{
    switch (spoiling) {
    case Spoiling::Dropped: return std::nullopt;
    case Spoiling::Null: return nullptr;
    case Spoiling::Text: return NONSENSE;
    case Spoiling::Record: return rows.is_array() && !rows.empty() ? rows.front() : Json::object();
    case Spoiling::Nonsense:
        if (rows.is_array() && rows.empty())
            return Json::array({{{NONSENSE, NONSENSE}}});
        SetEach(rows, NONSENSE, [](const std::string&) { return true; });
        break;
    case Spoiling::UnknownCat:
        SetEach(rows, UNKNOWN_CAT, [block](const std::string& key) { return NamesACat(block, key); });
        break;
    }
    return rows;
}

} // namespace

std::string_view NameOf(Spoiling spoiling)
{
    switch (spoiling) {
    case Spoiling::Dropped: return "Dropped";
    case Spoiling::Null: return "Null";
    case Spoiling::Text: return "Text";
    case Spoiling::Record: return "Record";
    case Spoiling::Nonsense: return "Nonsense";
    case Spoiling::UnknownCat: return "UnknownCat";
    }
    return "?";
}

bool SpoilBlock(Json& reply, std::string_view block, Spoiling spoiling)
{
    if (!reply.is_object())
        return false;
    const auto found = reply.find(block);
    if (found == reply.end())
        return false;
    std::optional<Json> spoiled = Spoiled(block, *found, spoiling);
    if (!spoiled)
        reply.erase(found);
    else if (*spoiled == *found)
        return false;
    else
        *found = *std::move(spoiled);
    return true;
}

} // namespace Tests
