#pragma once

#include "tools/Sheets/Sheet.h"

#include <map>

namespace Sheets {

/// The clip classes by family, which is the folder that they lie in, each in the order of their numbers.
std::map<std::string, std::vector<std::string>> Families();

/// Every class as it first shows. Large ones are halved, unless they are alone.
Sheet ContactSheet(const std::vector<std::string>& classes);

/// A row of `steps` evenly spaced frames for each move of an animated clip.
Sheet FilmStrip(const std::string& className, int steps);

} // namespace Sheets
