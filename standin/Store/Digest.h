#pragma once

#include <string>
#include <string_view>

namespace StandIn {

/// The SHA-256 digest of the bytes, in lower-case hexadecimal digits.
std::string Sha256(std::string_view bytes);

} // namespace StandIn
