#pragma once

#include "platform/Data/Value.h"
#include "platform/Host/Graphics.h"

#include <optional>

namespace Platform {

/// A value in a clip file that knows where it stands, so that every complaint names the file and the field.
/// A reader without a fallback complains when the value is missing.
class ClipField
{
public:
    /// The whole file.
    static ClipField Of(const Asset& file);

    [[noreturn]] void Fail(const std::string& problem) const;

    /// Whether the value is there.
    explicit operator bool() const { return !_value.IsNone(); }
    ClipField operator[](std::string_view key) const;

    /// Complains of any other field, which would be a slip of the pen.
    void Allow(const std::vector<std::string_view>& keys) const;
    std::vector<std::string> Keys() const;
    /// None when the list is missing.
    std::vector<ClipField> Elements() const;

    double Number(std::optional<double> fallback = std::nullopt) const;
    std::vector<double> Numbers(std::size_t count) const;
    int Integer(int least, int most) const;
    bool Flag(bool fallback = false) const;
    std::string Text() const;
    /// Six hexadecimal digits.
    Color GetColor() const;

    /// What the text stands for.
    template <class T>
    T Choice(std::initializer_list<std::pair<std::string_view, T>> choices) const
    {
        std::string names;
        for (const auto& [name, meaning] : choices) {
            if (name == Text())
                return meaning;
            names += (names.empty() ? "" : ", ") + std::string(name);
        }
        Fail("expected one of " + names);
    }

    /// Calls a function, and makes any error in it a complaint about this value.
    template <class F>
    auto Blame(const F& function) const
    {
        try {
            return function();
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }

private:
    ClipField(Value value, std::string_view file, std::string place);

    const Value& Expect(Value::Kind kind, const std::string& description) const;

    Value _value;
    std::string_view _file;
    std::string _place;
};

} // namespace Platform
