/*
 * Holds one list-box column's settings and turns them into pixel sizes, header lines,
 * justification offsets and builder text. The list box gives the field its font through `font`,
 * which for a fixed-width field caches characters times the font's average width; an automatic
 * field gets its pixels from `fieldPixelWidth(int)` instead. `fieldPixelWidth()` fills an empty
 * cache lazily, so a fixed width set after `font` keeps the old pixel width until `font` runs
 * again. Every size product goes through `clampedProduct`, so results stay between 0 and the
 * largest int.
 */
#include "quorvel/grids/CPCLBField.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/objects/Value.h"

namespace quorvel {

using namespace host;

namespace {

// Multiplies in 64 bits: 100000 characters times a width of 30000 (3,000,000,000) would overflow
// int, and here clamps to its maximum instead; a negative product clamps to 0.
int clampedProduct(int characters, int width) {
    const std::int64_t pixels = std::int64_t{characters} * width;
    return static_cast<int>(std::clamp<std::int64_t>(pixels, 0, std::numeric_limits<int>::max()));
}

}  // namespace

MethodTable& CPCLBField::classMethods() {
    // Built on first call and shared by every field; it is chained to Object's table.
    static MethodTable table(&Object::classMethods(), {
        {"header", MethodTable::reader<CPCLBField, const std::optional<std::string>&>(
                       &CPCLBField::header)},
        {"header:", MethodTable::writer<CPCLBField, void, std::optional<std::string>>(
                        &CPCLBField::header)},
        {"selector", [](Object& self, const Arguments&) {
             // A set selector is answered as a name value; no selector answers the absent value.
             const auto& s = static_cast<CPCLBField&>(self).selector();
             return s ? Value::name(*s) : Value();
         }},
        {"selector:", MethodTable::writer<CPCLBField, void, std::optional<std::string>>(
                          &CPCLBField::selector)},
        {"fieldWidth", MethodTable::reader<CPCLBField, const std::optional<int>&>(
                           &CPCLBField::fieldWidth)},
        {"fieldWidth:", MethodTable::writer<CPCLBField, void, std::optional<int>>(
                            &CPCLBField::fieldWidth)},
        {"justification", [](Object& self, const Arguments&) {
             // The justification is answered as a name, not as text.
             return Value::name(static_cast<CPCLBField&>(self).justification());
         }},
        {"justification:", MethodTable::writer<CPCLBField, void, std::string>(
                               &CPCLBField::justification)},
    });
    return table;
}

std::shared_ptr<CPCLBField> CPCLBField::make(std::string header, std::string selector,
                                             std::optional<int> fieldWidth,
                                             std::string justification) {
    // Goes through the setters so their rules apply: make("A", "", -2) gives no selector and a
    // width of 0.
    auto field = std::make_shared<CPCLBField>();
    field->header(std::move(header));
    field->selector(std::move(selector));
    field->fieldWidth(fieldWidth);
    field->justification(std::move(justification));
    return field;
}

std::shared_ptr<CPCLBField> CPCLBField::deepCopy() const {
    // Font and cached width stay unset, so the copy answers a pixel width of 0 until a list box
    // gives it a font.
    auto copy = std::make_shared<CPCLBField>();
    copy->m_header = m_header;
    copy->m_selector = m_selector;
    copy->m_fieldWidth = m_fieldWidth;
    copy->m_justification = m_justification;
    return copy;
}

void CPCLBField::selector(std::optional<std::string> name) {
    // An empty name becomes none, so `selectorString` and the list box's reader lookup never see
    // an empty selector.
    if (name && name->empty()) name.reset();
    m_selector = std::move(name);
}

void CPCLBField::fieldWidth(std::optional<int> characters) {
    // nullopt stays automatic; only a number is clamped.
    if (characters) characters = std::max(*characters, 0);
    m_fieldWidth = characters;
}

void CPCLBField::font(std::shared_ptr<Font> font) {
    m_font = std::move(font);
    // An automatic field keeps the width the list box measured, and a null font leaves the old
    // cached width in place.
    if (!autoFieldWidth() && m_font) m_cachedWidth = clampedProduct(*m_fieldWidth, m_font->width());
}

int CPCLBField::fieldPixelWidth() {
    if (!m_cachedWidth) {
        // Answers 0 without caching it, so a later font or measurement can still fill the cache.
        if (autoFieldWidth() || !m_font) return 0;
        m_cachedWidth = clampedProduct(*m_fieldWidth, m_font->width());
    }
    return *m_cachedWidth;
}

void CPCLBField::fieldPixelWidth(int pixels) {
    // The list box measures automatic fields and stores their widths here.
    m_cachedWidth = std::max(pixels, 0);
}

std::vector<std::string> CPCLBField::headerLines() const {
    // Starts with one empty line so that an absent or empty header still has one line; "A\nB\n"
    // gives "A", "B" and "".
    std::vector<std::string> lines{""};
    if (!m_header) return lines;
    for (char c : *m_header) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

int CPCLBField::headerLineCount() const {
    if (!m_header) return 1;
    // Agrees with `headerLines`: "A\nB" counts 2.
    return static_cast<int>(std::count(m_header->begin(), m_header->end(), '\n')) + 1;
}

int CPCLBField::headerHeight() const {
    return m_font ? clampedProduct(headerLineCount(), m_font->height()) : 0;
}

int CPCLBField::headerWidth() const {
    if (!m_font) return 0;
    int widest = 0;
    // Each line is measured on its own; the header is as wide as its widest line.
    for (const std::string& line : headerLines()) widest = std::max(widest, m_font->stringWidth(line));
    return widest;
}

int CPCLBField::windowsJustification() const {
    // Unlike `drawFormat`, an unknown name raises instead of falling back to centred.
    if (m_justification == "left") return DT_LEFT;
    if (m_justification == "right") return DT_RIGHT;
    if (m_justification == "center") return DT_CENTER;
    throw HostError("Invalid Justification");
}

int CPCLBField::drawFormat() const {
    if (m_justification == "left") return DT_LEFT;
    if (m_justification == "right") return DT_RIGHT;
    return DT_CENTER;
}

// Not const because `fieldPixelWidth` may fill the cache. Width 100 and text 37 give room 63:
// right 63, centred 31.
int CPCLBField::justificationOffsetFor(const std::string& text) {
    if (m_justification == "left") return 0;
    const int textWidth = m_font ? m_font->stringWidth(text) : 0;
    const int room = fieldPixelWidth() - textWidth;
    if (m_justification == "right") return room;
    // Halves the room rounded down, also when negative: room -5 gives -3 where plain division
    // would give -2.
    return room >= 0 ? room / 2 : -((-room + 1) / 2);
}

std::string CPCLBField::justificationString() const {
    std::string name = m_justification;
    // The cast to unsigned char keeps a non-ASCII byte from reaching toupper as a negative value;
    // "center" becomes "Center".
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

std::string CPCLBField::fieldWidthString() const {
    return autoFieldWidth() ? "Auto" : std::to_string(*m_fieldWidth);
}

std::string CPCLBField::selectorString() const {
    return m_selector ? "#" + *m_selector : "";
}

void CPCLBField::printOn(std::ostream& os) const {
    // An absent header prints as the empty text.
    os << "(" << Value(m_header.value_or("")).printString() << "," << selectorString() << ","
       << fieldWidthString() << "," << m_justification << ")";
}

void CPCLBField::storeOnIndentString(std::ostream& stream, const std::string& indent) const {
    // The header is always written; the width, justification and selector only when they differ
    // from a new field's, each as a cascaded message after ";\n".
    const std::string inner = indent + "    ";
    stream << indent << className() << " new\n";
    stream << inner << "header: " << Value(m_header.value_or("")).asQuotedString();
    if (!autoFieldWidth()) stream << ";\n" << inner << "fieldWidth: " << *m_fieldWidth;
    if (m_justification != defaultJustification())
        stream << ";\n" << inner << "justification: #" << m_justification;
    if (m_selector) stream << ";\n" << inner << "selector: #" << *m_selector;
}

}  // namespace quorvel
