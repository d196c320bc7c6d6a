/*
 * Emits builder source text that BuilderTextReader can parse back. A writer bound to a stream and
 * an indent prefixes every message with ";", a line break and the indent, so text can follow
 * "ClassName new" and nothing trails the last message. Static helpers render single values, and
 * colours and bitmaps only when a named entry in ColorConstants or CPBitmapDict maps to them. The
 * collection methods lay out the nested "OrderedCollection new … yourself" forms the reader
 * accepts.
 */
#include "quorvel/foundation/BuilderTextWriter.h"

#include <sstream>

#include "quorvel/foundation/CPSubPane.h"
#include "quorvel/host/graphics/BitmapDictionary.h"
#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/host/objects/Value.h"

namespace quorvel {

BuilderTextWriter::BuilderTextWriter(std::ostream& stream, std::string indent)
    : m_stream(stream), m_indent(std::move(indent)) {}

std::string BuilderTextWriter::paneText(const CPSubPane& pane, const std::string& indent) {
    std::ostringstream text;
    // "yourself" is the first message so that each of the pane's settings can begin with ";". With
    // the default indent, a pane writing min: 5 gives "CPValuator new\n    yourself;\n    min: 5".
    text << pane.className() << " new\n" << indent << "yourself";
    pane.storeSpecificsOnIndentString(text, indent);
    return text.str();
}

void BuilderTextWriter::message(std::string_view text) {
    // The separator comes before each message, never after, which is why nothing follows the last
    // one.
    m_stream << ";\n" << m_indent << text;
}

bool BuilderTextWriter::colorMessage(std::string_view prefix, host::Color color,
                                     std::string_view suffix) {
    auto literalText = colorLiteral(color);
    // An unnamed colour writes nothing and answers false, so the pane keeps its current value when
    // the text is read back.
    if (!literalText) return false;
    message(std::string(prefix) + *literalText + std::string(suffix));
    return true;
}

bool BuilderTextWriter::bitmapMessage(std::string_view prefix,
                                      const std::shared_ptr<host::Bitmap>& bitmap,
                                      std::string_view suffix) {
    auto literalText = bitmapLiteral(bitmap);
    if (!literalText) return false;
    message(std::string(prefix) + *literalText + std::string(suffix));
    return true;
}

void BuilderTextWriter::collection(std::string_view keyword, std::string_view addSelector,
                                   const std::vector<ElementWriter>& elements) {
    // Elements sit at four spaces deeper and their own text at eight; each is closed with ");"
    // because the reader requires ";" after every element.
    const std::string inner = m_indent + "    ";
    const std::string element = m_indent + "        ";
    // The keyword already ends with its own spacing, such as "fields: ", so "(" follows it
    // directly.
    message(std::string(keyword) + "(");
    m_stream << "\n" << inner << "OrderedCollection new";
    for (const ElementWriter& write : elements) {
        m_stream << "\n" << inner << addSelector << "(\n";
        // The ElementWriter must write a full creation expression; the reader builds it through
        // addLast:.
        write(m_stream, element);
        m_stream << "\n" << inner << ");";
    }
    m_stream << "\n" << inner << "yourself\n" << m_indent << ")";
}

void BuilderTextWriter::literalCollection(std::string_view keyword, std::string_view addSelector,
                                          const std::vector<std::string>& literals) {
    const std::string inner = m_indent + "    ";
    const std::string element = m_indent + "        ";
    message(std::string(keyword) + "(");
    m_stream << "\n" << inner << "OrderedCollection new";
    for (const std::string& literalText : literals)
        m_stream << "\n" << element << addSelector << literalText << ";";
    m_stream << "\n" << element << "yourself\n" << m_indent << ")";
}

std::string BuilderTextWriter::literal(long long number) {
    return std::to_string(number);
}

std::string BuilderTextWriter::literal(bool flag) {
    return flag ? "true" : "false";
}

std::string BuilderTextWriter::quotedText(const std::string& text) {
    return host::quoted(text);
}

// Every element is followed by a space: two elements give "#( 'a' 'b' )", and none gives "#( )".
std::string BuilderTextWriter::literalArray(const std::vector<host::Value>& elements) {
    std::string text = "#( ";
    for (const host::Value& element : elements) text += element.asQuotedString() + " ";
    return text + ")";
}

std::string BuilderTextWriter::symbol(const std::string& name) {
    return "#" + name;
}

std::optional<std::string> BuilderTextWriter::colorLiteral(host::Color color) {
    auto name = host::ColorConstants::pool().keyAtValue(color);
    if (!name) return std::nullopt;
    // The name is quoted through host::quoted so that quotes inside a name are doubled and survive
    // the reader.
    return "(ColorConstants at: " + host::quoted(*name) + ")";
}

std::optional<std::string> BuilderTextWriter::bitmapLiteral(
    const std::shared_ptr<host::Bitmap>& bitmap) {
    // A missing bitmap is treated like an unnamed one: no text.
    if (!bitmap) return std::nullopt;
    auto name = host::BitmapDictionary::global()->keyAtValue(bitmap);
    if (!name) return std::nullopt;
    return "(CPBitmapDict at: " + host::quoted(*name) + ")";
}

}  // namespace quorvel
