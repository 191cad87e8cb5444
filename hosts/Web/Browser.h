#pragma once

#include <optional>
#include <string>

/// What the host's C++ and its scripts share. A script hands a text over as UTF-8 that it made with `allocateUTF8`,
/// and the C++ side takes it, and frees it.
namespace Hosts::Browser {

/// Null gives none.
std::optional<std::string> Take(char* text);

/// The same, for a script that always answers.
std::string TakeText(char* text);

} // namespace Hosts::Browser
