/*
 * Takes over texts that scripts allocated, copying each into a string and freeing the original.
 */
#include "hosts/Web/Browser.h"

#include <cstdlib>
#include <memory>

namespace Hosts::Browser {

std::optional<std::string> Take(char* text)
{
    if (!text)
        return std::nullopt;
    // Frees the text on leaving, after the copy for the caller has been made.
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return std::string(text);
}

std::string TakeText(char* text)
{
    return Take(text).value_or("");
}

} // namespace Hosts::Browser
