#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Platform {

class Record;
class Value;
using List = std::vector<Value>;

/// A loosely typed value, as replies, request parameters and the local store hold them.
/// It never changes, so that a copy of even a large one is cheap.
class Value
{
public:
    enum class Kind
    {
        Unset, ///< What a missing key or index gives.
        Null,
        Flag,
        Number,
        Text,
        List,
        Record,
    };

    Value() = default;
    Value(std::nullptr_t) : _content(nullptr) {}
    Value(const char* text) : _content(std::string(text)) {}
    Value(std::string_view text) : _content(std::string(text)) {}
    Value(std::string text) : _content(std::move(text)) {}
    Value(List list);
    Value(Record record);

    template <class T, class = std::enable_if_t<std::is_arithmetic_v<T>>>
    Value(T value) : _content(static_cast<std::conditional_t<std::is_same_v<T, bool>, bool, double>>(value))
    {}

    Value(const Value&) = default;
    Value(Value&&) = default;
    /// By value, so that `value = value["key"]` is safe.
    Value& operator=(Value other) noexcept;

    Kind GetKind() const { return static_cast<Kind>(_content.index()); }
    /// Unset or null.
    bool IsNone() const { return GetKind() <= Kind::Null; }

    // Conversions, which never fail.

    /// Numbers in their shortest text, flags as "true" and "false", none as the empty text, the rest as JSON.
    std::string ToText() const;
    /// A text is read as a number; null and false are 0, true is 1, and the rest is NaN.
    double ToNumber() const;
    std::uint32_t ToUnsigned() const;
    std::int32_t ToInteger() const;
    /// False for none, false, 0, NaN and the empty text.
    bool IsTrue() const;

    // These raise an error when the value is of another kind.

    const List& AsList() const&;
    const Record& AsRecord() const&;

    /// A field of a record; unset when it has none of that name. Raises an error for any other kind of value.
    const Value& operator[](std::string_view key) const&;
    /// An element of a list; unset past its end. Raises an error for any other kind of value.
    const Value& operator[](std::size_t index) const&;

    // A temporary hands out copies, which outlive it.
    List AsList() && { return AsList(); }
    Record AsRecord() &&;
    Value operator[](std::string_view key) && { return (*this)[key]; }
    Value operator[](std::size_t index) && { return (*this)[index]; }

    /// The same kind and the same content.
    bool operator==(const Value& other) const;

private:
    [[noreturn]] void RaiseNot(const std::string& wanted) const;

    std::variant<std::monostate, std::nullptr_t, bool, double, std::string, std::shared_ptr<const List>,
                 std::shared_ptr<const Record>>
        _content;
};

/// Named values, in the order in which they were first set.
class Record
{
public:
    using Field = std::pair<std::string, Value>;

    Record() = default;
    Record(std::initializer_list<Field> fields);

    Record(const Record&) = default;
    Record(Record&&) = default;
    Record& operator=(Record other) noexcept;

    /// For fields whose names are known to differ, as a parser has them.
    static Record OfDistinct(std::vector<Field> fields);

    /// Unset when there is no such field.
    const Value& operator[](std::string_view key) const;
    bool Has(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Remove(std::string_view key);

    std::size_t Size() const { return _fields.size(); }
    auto begin() const { return _fields.begin(); }
    auto end() const { return _fields.end(); }

    /// The same fields, in any order.
    bool operator==(const Record& other) const;

private:
    std::vector<Field>::const_iterator Find(std::string_view key) const;

    std::vector<Field> _fields;
};

} // namespace Platform
