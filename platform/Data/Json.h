#pragma once

#include "platform/Data/Value.h"

namespace Platform::Json {

/// Fields come sorted by name. Raises an error that says where the text stops being JSON, without quoting it.
Value Parse(std::string_view text);

/// On one line. Unset fields are left out.
std::string Write(const Value& value);

} // namespace Platform::Json
