/*
 * Implements loosely typed values and records of named ones. A `Value` holds lists and records
 * through shared pointers to const content, which its copies share, while a `Record` is changed in
 * place and searches its fields one after another. Missing fields and elements lead to one common
 * unset value. The integer conversions go through `ToNumber`, and `ToText` leaves flags, lists and
 * records to `Json::Write`.
 */
#include "platform/Data/Value.h"

#include "platform/Core/Error.h"
#include "platform/Data/Json.h"
#include "platform/Data/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Platform {
namespace {

// Lookups return references, so what they give for a missing entry must outlive the call.
const Value UNSET;

} // namespace

Value::Value(List list) : _content(std::make_shared<const List>(std::move(list))) {}

Value::Value(Record record) : _content(std::make_shared<const Record>(std::move(record))) {}

Value& Value::operator=(Value other) noexcept
{
    // The old content goes with `other` on return, when the new one is already in place.
    _content.swap(other._content);
    return *this;
}

std::string Value::ToText() const
{
    switch (GetKind()) {
    case Kind::Unset:
    case Kind::Null: return "";
    case Kind::Number: return NumberToText(std::get<double>(_content));
    case Kind::Text: return std::get<std::string>(_content);
    // `Json::Write` calls back here for numbers and texts, so those need their own cases above, or
    // the two would call each other without end.
    default: return Json::Write(*this);
    }
}

double Value::ToNumber() const
{
    switch (GetKind()) {
    case Kind::Null: return 0;
    case Kind::Flag: return std::get<bool>(_content) ? 1 : 0;
    case Kind::Number: return std::get<double>(_content);
    case Kind::Text: return TextToNumber(std::get<std::string>(_content));
    default: return std::nan("");
    }
}

std::uint32_t Value::ToUnsigned() const
{
    return Platform::ToUnsigned(ToNumber());
}

std::int32_t Value::ToInteger() const
{
    return Platform::ToInteger(ToNumber());
}

bool Value::IsTrue() const
{
    switch (GetKind()) {
    // Judged by its length and not its number, so "0" is true.
    case Kind::Text: return !std::get<std::string>(_content).empty();
    case Kind::List:
    case Kind::Record: return true;
    // NaN is not above 0, which makes an unset value false as well.
    default: return std::abs(ToNumber()) > 0;
    }
}

const List& Value::AsList() const&
{
    if (GetKind() != Kind::List)
        RaiseNot("a list");
    return *std::get<std::shared_ptr<const List>>(_content);
}

const Record& Value::AsRecord() const&
{
    if (GetKind() != Kind::Record)
        RaiseNot("a record");
    return *std::get<std::shared_ptr<const Record>>(_content);
}

Record Value::AsRecord() &&
{
    // `*this` is an lvalue in here, so this picks the `const&` overload and copies its record
    // instead of calling itself.
    return AsRecord();
}

const Value& Value::operator[](std::string_view key) const&
{
    if (GetKind() != Kind::Record)
        RaiseNot("a record with \"" + std::string(key) + "\"");
    return AsRecord()[key];
}

const Value& Value::operator[](std::size_t index) const&
{
    const List& list = AsList();
    return index < list.size() ? list[index] : UNSET;
}

bool Value::operator==(const Value& other) const
{
    if (GetKind() == Kind::List && other.GetKind() == Kind::List)
        return AsList() == other.AsList();
    if (GetKind() == Kind::Record && other.GetKind() == Kind::Record)
        return AsRecord() == other.AsRecord();
    // Numbers are compared by their texts, so NaN equals NaN, unlike as doubles.
    return GetKind() == other.GetKind() && ToText() == other.ToText();
}

void Value::RaiseNot(const std::string& wanted) const
{
    // The content is not quoted: error texts are sent on and logged.
    constexpr std::array KINDS{"nothing", "null", "a flag", "a number", "a text", "a list", "a record"};
    // The names must stay in the order of the variant's types, as must `Kind`.
    throw Error("Expected " + wanted + " but found " + KINDS[_content.index()] + ".");
}

Record::Record(std::initializer_list<Field> fields)
{
    // Through `Set`, so that a name given twice keeps its first place and takes the last value.
    for (const auto& [key, value] : fields)
        Set(key, value);
}

Record& Record::operator=(Record other) noexcept
{
    _fields.swap(other._fields);
    return *this;
}

// The names are not checked: of two equal ones, `Find` would reach only the first.
Record Record::OfDistinct(std::vector<Field> fields)
{
    Record record;
    record._fields = std::move(fields);
    return record;
}

// The reference holds only until the record changes, as `Set` and `Remove` may move the fields.
const Value& Record::operator[](std::string_view key) const
{
    const auto field = Find(key);
    return field == end() ? UNSET : field->second;
}

bool Record::Has(std::string_view key) const
{
    return Find(key) != end();
}

void Record::Set(std::string_view key, Value value)
{
    // `Find` gives a const iterator, so the field is reached for writing by its index.
    if (const auto field = Find(key); field != end())
        _fields[field - begin()].second = std::move(value);
    else
        _fields.emplace_back(key, std::move(value));
}

void Record::Remove(std::string_view key)
{
    if (const auto field = Find(key); field != end())
        _fields.erase(field);
}

bool Record::operator==(const Record& other) const
{
    return std::is_permutation(begin(), end(), other.begin(), other.end());
}

std::vector<Record::Field>::const_iterator Record::Find(std::string_view key) const
{
    return std::find_if(begin(), end(), [&](const Field& field) { return field.first == key; });
}

} // namespace Platform
