/*
 * Reads JSON text into a `Value` and writes one back as text. The parser of nlohmann::json reports
 * what it reads to `Builder`, which keeps a stack of the open containers and hands a finished one
 * to the container around it. `Parse` turns a failure into an error with line and column. `Write`
 * recurses through lists and records.
 */
#include "platform/Data/Json.h"

#include "platform/Core/Error.h"
#include "platform/Data/Numbers.h"
#include "platform/Data/Utf8.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Platform::Json {
namespace {

// Also bounds the recursion of `Write` over a parsed value, which goes a level deeper with each
// container.
constexpr int DEEPEST = 100;

/// Builds values as the parser reads, with no document in between: a reply of the game data is large.
class Builder : public nlohmann::json_sax<nlohmann::json>
{
public:
    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    // A double holds whole numbers exactly up to 2^53, so 9007199254740993 becomes
    // 9007199254740992.
    bool number_integer(number_integer_t value) override { return Add(static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Add(static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(true); }
    bool key(string_t& name) override
    {
        // The name waits here while its value is read, even if that is a whole container, until
        // `Add` takes it.
        _open.back().key = std::move(name);
        return true;
    }
    bool end_object() override
    {
        std::vector<Record::Field> fields = std::move(_open.back().fields);
        // Closed before `Add`, so that the record goes to the container around it and not into
        // itself.
        _open.pop_back();
        // Sorted by name, and of a name given twice the last.
        std::stable_sort(fields.begin(), fields.end(),
                         [](const auto& one, const auto& other) { return one.first < other.first; });
        // Going backwards, `unique` keeps the last field of each name and gathers the kept ones at
        // the back. From a:1, b:2, a:3 the sort makes a:1, a:3, b:2, and erasing the front leaves
        // a:3, b:2.
        const auto last = std::unique(fields.rbegin(), fields.rend(),
                                      [](const auto& one, const auto& other) { return one.first == other.first; });
        fields.erase(fields.begin(), last.base());
        return Add(Record::OfDistinct(std::move(fields)));
    }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override
    {
        List list = std::move(_open.back().list);
        _open.pop_back();
        return Add(std::move(list));
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) override
    {
        constexpr int NUMBER_OVERFLOW = 406;
        _failure = {position, error.id == NUMBER_OVERFLOW};
        return false;
    }

    struct Failure
    {
        std::size_t position = 0;
        bool isTooLarge = false;
    };
    /// Where the text stops being JSON.
    const std::optional<Failure>& GetFailure() const { return _failure; }
    Value Result() && { return std::move(_result); }

private:
    struct Container
    {
        bool isRecord;
        std::vector<Record::Field> fields;
        List list;
        std::string key;
    };

    bool Open(bool isRecord)
    {
        if (_open.size() >= DEEPEST)
            throw Error("The JSON text is nested too deeply.");
        _open.push_back({.isRecord = isRecord});
        return true;
    }

    bool Add(Value value)
    {
        if (_open.empty())
            _result = std::move(value);
        else if (_open.back().isRecord)
            _open.back().fields.emplace_back(std::move(_open.back().key), std::move(value));
        else
            _open.back().list.push_back(std::move(value));
        return true;
    }

    // The open containers, innermost last. While there is none, a value is the result itself.
    std::vector<Container> _open;
    Value _result;
    std::optional<Failure> _failure;
};

std::string Quoted(const std::string& text)
{
    // Repaired first, because `dump` raises an error on broken UTF-8.
    return nlohmann::json(Utf8::Repaired(text)).dump();
}

std::string WriteList(const List& list)
{
    std::string elements;
    // An unset element is written as null, so that those after it keep their index.
    for (const Value& element : list)
        elements += (elements.empty() ? "" : ",") + Write(element);
    return "[" + elements + "]";
}

std::string WriteRecord(const Record& record)
{
    std::string fields;
    for (const auto& [key, value] : record) {
        if (value.GetKind() != Value::Kind::Unset)
            fields += (fields.empty() ? "" : ",") + Quoted(key) + ":" + Write(value);
    }
    return "{" + fields + "}";
}

} // namespace

Value Parse(std::string_view text)
{
    Builder builder;
    if (nlohmann::json::sax_parse(text, &builder))
        return std::move(builder).Result();
    // There is a failure here: for JSON text the other callbacks return true or throw, and
    // `parse_error` sets it before it returns false.
    const Builder::Failure& failure = *builder.GetFailure();
    if (failure.isTooLarge)
        throw Error("A number in the JSON text is too large.");
    const std::string_view before = text.substr(0, failure.position > 0 ? failure.position - 1 : 0);
    const auto line = std::count(before.begin(), before.end(), '\n') + 1;
    const auto column = before.size() - (before.rfind('\n') + 1) + 1;
    throw Error("Not JSON at line " + std::to_string(line) + ", column " + std::to_string(column) + ".");
}

std::string Write(const Value& value)
{
    switch (value.GetKind()) {
    case Value::Kind::Flag: return value.IsTrue() ? "true" : "false";
    // JSON has no spelling for NaN and the infinities.
    case Value::Kind::Number: return std::isfinite(value.ToNumber()) ? value.ToText() : "null";
    case Value::Kind::Text: return Quoted(value.ToText());
    case Value::Kind::List: return WriteList(value.AsList());
    case Value::Kind::Record: return WriteRecord(value.AsRecord());
    default: return "null";
    }
}

} // namespace Platform::Json
