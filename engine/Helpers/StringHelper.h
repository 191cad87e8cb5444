#pragma once

#include "engine/Namespace.h"

#include <optional>
#include <string>
#include <string_view>

namespace TidbitEngine::StringHelper {

std::string RemoveNonNumericChars(std::string_view text);
/// Without any white space, wherever it stands.
std::string TrimString(std::string_view text);
/// True for white space too.
bool IsNullOrEmpty(std::optional<std::string_view> text);

/// "07"
std::string TwoDigits(int number);
/// "1,234,567.891"
std::string AmericanFormatNumber(double number);
/// "1.234.567,891"
std::string InternationalFormatNumber(double number);

/// What the process holds, in MiB with two decimals.
std::string MemoryUseage();

/// "Hello,  World" gives "hello-world".
std::string Slugify(std::string_view text);
/// Without "http://" and "https://", and if asked without the "www." after them.
std::string StripHttp(std::string_view text, bool stripsWww = false);
/// Without each stretch from a "<" to the next "<".
std::string StripTags(std::string_view text);

/// Of letters and digits.
std::string GenerateRandomString(double length);

} // namespace TidbitEngine::StringHelper
