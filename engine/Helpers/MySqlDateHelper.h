#pragma once

#include "engine/Namespace.h"
#include "platform/Data/Date.h"

#include <string>

/// The server writes dates as "2026-05-07 13:45:10". They are read as the device's local time.
namespace TidbitEngine::MySqlDateHelper {

// These raise an error for a text that they cannot read.

Date ConvertMySQLStringToDate(const std::string& text);
/// Field by field, so that one out of range overflows into the next.
Date ConvertMySQLTimeStampToDate(const std::string& text);

/// Without leading zeros.
std::string GetMySQLDateToString(Date date);
std::string ConvertDateToMySQLTimestamp(Date date);

} // namespace TidbitEngine::MySqlDateHelper
