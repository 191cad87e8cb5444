#pragma once

#include "platform/Data/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// Without the blanks, tabs and line breaks at both ends.
std::string_view Trim(std::string_view text);

/// Changes only the letters A to Z.
std::string ToLower(std::string_view text);

/// The pieces between the separators; a text without any is one piece.
std::vector<std::string> Split(std::string_view text, char separator);
/// The pieces with a separator between each two.
std::string Join(const std::vector<std::string>& pieces, char separator);

/// Replaces "{0}", "{1}" and so on by the texts of the values. What a value brings in is not searched again, and a
/// placeholder without a value stays.
std::string FillPlaceholders(std::string_view text, const List& values);

} // namespace Platform
