#pragma once

#include "platform/Data/Value.h"
#include "platform/Host/Http.h"

namespace Platform::Url {

/// Percent-encodes what may not stand in an address; "/", ":", "?", "&", "=" and their like stay.
std::string Encode(std::string_view address);
/// Percent-encodes all but letters, digits and "-._~".
std::string EncodeComponent(std::string_view text);

/// The fields as "a=1&b=two", without those that are none.
std::string EncodeForm(const Record& fields);
Record DecodeForm(std::string_view form);

/// A request that carries the fields: in its address for a GET, and otherwise as its body.
HttpRequest Request(const std::string& address, const Record& fields, const std::string& method = "GET");

std::string_view WithoutQuery(std::string_view address);
std::string_view Query(std::string_view address);

/// Whether the game may talk to an address: by HTTPS, or by plain HTTP on this machine.
bool IsAllowed(std::string_view address);
/// Whether it is plain HTTP on this machine.
bool IsOnThisMachine(std::string_view address);

} // namespace Platform::Url
