/*
 * Turns XML text into a tree of `XmlElement` values. `Parse` first scans the raw text for its
 * nesting depth, then lets rapidxml parse a private copy, and last copies the parser's nodes into
 * elements. The scan has to agree with the parser about where each tag ends, so markup that the
 * two could read differently is refused with an error.
 */
#include "platform/Data/Xml.h"

#include "platform/Core/Error.h"
#include "platform/Data/Texts.h"

#include <rapidxml/rapidxml.hpp>

#include <algorithm>

namespace Platform {
namespace {

constexpr int DEEPEST = 100;
constexpr std::string_view BLANKS = " \t\r\n";

/// Where the markup that begins at `open` ends.
std::size_t EndOfMarkup(std::string_view document, std::size_t open)
{
    using Brackets = std::pair<std::string_view, std::string_view>;
    // These three may hold brackets and quotes freely, so they run to their own end mark. The
    // search starts behind the opening mark, so `<!-->` does not count as closed by its own
    // dashes.
    for (const auto& [begin, end] : {Brackets("<!--", "-->"), Brackets("<![CDATA[", "]]>"), Brackets("<?", "?>")}) {
        if (document.substr(open).starts_with(begin))
            return document.find(end, open + begin.size());
    }
    // The parser must see the same tags as we do, so what it would read otherwise is refused: declarations in
    // brackets, and quotes that open no attribute's value.
    const bool isDeclaration = document.substr(open).starts_with("<!");
    const std::string_view stops = isDeclaration ? "[>" : "\"'>";
    std::size_t at = document.find_first_of(stops, open);
    const std::string_view head = document.substr(open, at - open);
    // In `<a b="1">` the head is `<a b=`, with a blank at 2 before the `=` at 4, so the quote
    // opens a value. In `<a="1">` there is no blank, and the quote is refused.
    const bool hasPlainName = head.find_first_of(BLANKS) < head.rfind('=');
    while (at != std::string_view::npos && document[at] != '>') {
        if (isDeclaration || !hasPlainName || document[document.find_last_not_of(BLANKS, at - 1)] != '=')
            throw Error("Not XML: a tag holds a stray quote or bracket.");
        const std::size_t closingQuote = document.find(document[at], at + 1);
        // Jumping behind the closing quote keeps a `>` inside a value from ending the tag. A quote
        // that is never closed yields `npos`, which `CheckDepth` reports.
        at = closingQuote == std::string_view::npos ? closingQuote : document.find_first_of(stops, closingQuote + 1);
    }
    return at;
}

/// The parser recurses once for each level, so a deep enough document would overflow the stack.
void CheckDepth(std::string_view document)
{
    int depth = 0;
    for (std::size_t open = document.find('<'); open != std::string_view::npos;) {
        const std::size_t end = EndOfMarkup(document, open);
        if (end == std::string_view::npos)
            throw Error("Not XML: a tag is never closed.");
        const char kind = document[open + 1];
        // `<a><b/></a>` counts 1, stays at 1 and returns to 0. The floor of 0 keeps surplus
        // closing tags from making room for deeper nesting later on.
        if (kind == '/')
            depth = std::max(depth - 1, 0);
        else if (kind != '!' && kind != '?' && document[end - 1] != '/' && ++depth > DEEPEST)
            throw Error("The XML text is nested too deeply.");
        open = document.find('<', end);
    }
}

XmlElement ToElement(const rapidxml::xml_node<>& node)
{
    XmlElement element{.name = node.name()};
    for (const auto* attribute = node.first_attribute(); attribute; attribute = attribute->next_attribute())
        element.attributes.Set(attribute->name(), attribute->value());
    for (const auto* child = node.first_node(); child; child = child->next_sibling()) {
        if (child->type() == rapidxml::node_element)
            element.children.push_back(ToElement(*child));
        else
            element.text += child->type() == rapidxml::node_cdata ? Trim(child->value()) : child->value();
    }
    return element;
}

} // namespace

XmlElement XmlElement::Parse(std::string_view document)
{
    CheckDepth(document);
    // The parser writes into its input and its nodes point there, so this copy must outlive
    // `ToElement`.
    std::string buffer(document);
    // The document carries a large memory pool inside itself, which belongs on the heap rather
    // than the stack.
    const auto tree = std::make_unique<rapidxml::xml_document<>>();
    try {
        tree->parse<rapidxml::parse_validate_closing_tags | rapidxml::parse_trim_whitespace>(buffer.data());
    } catch (const rapidxml::parse_error& error) {
        throw Error(std::string("Not XML: ") + error.what() + ".");
    }
    const auto* root = tree->first_node();
    if (!root || root->type() != rapidxml::node_element || root->next_sibling())
        throw Error("Not XML: a document has one root element.");
    return ToElement(*root);
}

const XmlElement& XmlElement::Child(std::string_view childName) const
{
    // The empty element lives as long as the program, so a reference to it stays valid. One to a
    // found child may dangle once `children` grows or is destroyed.
    static const XmlElement EMPTY;
    const auto child = std::find_if(children.begin(), children.end(), [&](auto& e) { return e.name == childName; });
    return child == children.end() ? EMPTY : *child;
}

} // namespace Platform
