#include "platform/Data/Json.h"

#include "platform/Core/Error.h"
#include "platform/Data/Numbers.h"
#include "platform/Data/Utf8.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace Platform::Json {
namespace {

constexpr int DEEPEST = 100;

Value ToValue(const nlohmann::json& json, int depth)
{
    if (depth > DEEPEST)
        throw Error("The JSON text is nested too deeply.");
    if (json.is_object()) {
        std::vector<Record::Field> fields;
        for (const auto& field : json.items())
            fields.emplace_back(field.key(), ToValue(field.value(), depth + 1));
        return Record::OfDistinct(std::move(fields));
    }
    if (json.is_array()) {
        List list;
        for (const auto& element : json)
            list.push_back(ToValue(element, depth + 1));
        return list;
    }
    if (json.is_string())
        return json.get<std::string>();
    if (json.is_number())
        return json.get<double>();
    return json.is_boolean() ? Value(json.get<bool>()) : Value(nullptr);
}

std::string Quoted(const std::string& text)
{
    return nlohmann::json(Utf8::Repaired(text)).dump();
}

std::string WriteList(const List& list)
{
    std::string elements;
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
    try {
        return ToValue(nlohmann::json::parse(text), 0);
    } catch (const nlohmann::json::parse_error& error) {
        const std::string_view before = text.substr(0, error.byte - 1);
        const auto line = std::count(before.begin(), before.end(), '\n') + 1;
        const auto column = before.size() - (before.rfind('\n') + 1) + 1;
        throw Error("Not JSON at line " + std::to_string(line) + ", column " + std::to_string(column) + ".");
    } catch (const nlohmann::json::out_of_range&) {
        throw Error("A number in the JSON text is too large.");
    }
}

std::string Write(const Value& value)
{
    switch (value.GetKind()) {
    case Value::Kind::Flag: return value.IsTrue() ? "true" : "false";
    case Value::Kind::Number: return std::isfinite(value.ToNumber()) ? value.ToText() : "null";
    case Value::Kind::Text: return Quoted(value.ToText());
    case Value::Kind::List: return WriteList(value.AsList());
    case Value::Kind::Record: return WriteRecord(value.AsRecord());
    default: return "null";
    }
}

} // namespace Platform::Json
