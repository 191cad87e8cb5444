#pragma once

#include "platform/Data/Value.h"

namespace Platform {

/// An element of an XML document, without its comments.
struct XmlElement
{
    std::string name;
    Record attributes;
    std::string text; ///< The element's own text nodes, each without white space at its ends.
    std::vector<XmlElement> children;

    /// The root element; raises an error when the document is not well-formed.
    static XmlElement Parse(std::string_view document);

    /// The first child of that name, or else an empty element, so that lookups can be chained.
    const XmlElement& Child(std::string_view childName) const;
};

} // namespace Platform
