/*
 * Turns rows into text for test output and test names.
 */
#include "FaultRows.h"

#include <cctype>

namespace Tests {

void PrintTo(const FaultRow& row, std::ostream* out)
{
    *out << row.script;
}

std::string NameOfScript(std::string_view script)
{
    std::string name;
    // The cast matters because isalnum is undefined for negative char values. "Login.php" becomes
    // "Loginphp".
    for (const char c : script)
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name;
}

std::string FaultRowName(const testing::TestParamInfo<FaultRow>& row)
{
    return NameOfScript(row.param.script);
}

} // namespace Tests
