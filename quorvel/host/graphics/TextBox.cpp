#include "quorvel/host/graphics/TextBox.h"

#include <algorithm>

#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/graphics/Pen.h"

namespace quorvel::host {

namespace {
bool isBreak(char32_t c) {
    return c == U'\r' || c == U'\n';
}
}  // namespace

// Lays out text the way DrawText's flags ask. The constructor decodes UTF-8 and, unless
// DT_SINGLELINE is set, splits at CR/LF and word-wraps each line. It then turns every line into
// its shown form with prefix handling and has place compute widths and origins. height and bounds
// only read the placed lines. measure and place both sum character widths of the shown text.
TextBox::TextBox(const Font& font, const std::string& text, const Rectangle& box, int format)
    : m_font(font), m_box(box), m_format(format) {
    std::u32string codes = decodeUtf8(text);
    std::vector<std::u32string> texts;
    if (m_format & DT_SINGLELINE) {
        if (!codes.empty()) texts.push_back(codes);
    } else {
        for (const std::u32string& line : breakLines(codes)) {
            auto pieces = wrap(line);
            texts.insert(texts.end(), pieces.begin(), pieces.end());
        }
    }
    for (const std::u32string& line : texts) m_lines.push_back({shown(line), {}, 0});
    place();
}

// For example, "a\r\nb\n\nc" gives "a", "b", "" and "c". Empty text gives no lines.
std::vector<std::u32string> TextBox::breakLines(const std::u32string& text) const {
    std::vector<std::u32string> lines;
    std::u32string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isBreak(text[i])) {
            current += text[i];
            continue;
        }
        // CRLF and LFCR are one break; CRCR and LFLF are two.
        if (i + 1 < text.size() && isBreak(text[i + 1]) && text[i + 1] != text[i]) ++i;
        lines.push_back(current);
        current.clear();
    }
    // Trailing text without a break becomes a last line; a final break adds no empty line after
    // it.
    if (!current.empty()) lines.push_back(current);
    return lines;
}

std::vector<std::u32string> TextBox::wrap(const std::u32string& line) const {
    // Taken as long long so that right minus left cannot overflow int.
    long long room = static_cast<long long>(m_box.right()) - m_box.left();
    if (!(m_format & DT_WORDBREAK) || measure(line) <= room) return {line};
    std::vector<std::u32string> pieces;
    std::u32string current;
    std::size_t start = 0;
    while (start <= line.size()) {
        // Words split only at single spaces. A word wider than the room still gets a line of its
        // own, since a line never starts empty.
        std::size_t space = line.find(U' ', start);
        std::size_t end = space == std::u32string::npos ? line.size() : space;
        std::u32string word = line.substr(start, end - start);
        std::u32string candidate = current.empty() ? word : current + U' ' + word;
        // Measures with the joining space included. For example, with room 50, "ab" at 20 plus "
        // cd" giving 55 pushes "ab" and starts the next line with "cd".
        if (!current.empty() && measure(candidate) > room) {
            pieces.push_back(current);
            current = word;
        } else {
            current = candidate;
        }
        start = end + 1;
    }
    pieces.push_back(current);
    return pieces;
}

TextPainter::Line TextBox::shown(const std::u32string& text) const {
    // The text is kept unchanged with -1 as the line's second field. Otherwise DT_HIDEPREFIX
    // decides withMnemonic's second argument.
    if (m_format & DT_NOPREFIX) return {text, -1};
    return TextPainter::withMnemonic(text, !(m_format & DT_HIDEPREFIX));
}

int TextBox::measure(const std::u32string& text) const {
    int width = 0;
    for (char32_t c : shown(text).text) width += m_font.charWidth(c);
    return width;
}

// Adds each line's width onto the 0 the constructor stored, so it expects to run once per TextBox.
void TextBox::place() {
    int lineHeight = m_font.height();
    int top = m_box.top();
    // Vertical alignment applies only to a single line; multiple lines always start at the box
    // top.
    if (m_format & DT_SINGLELINE) {
        if (m_format & DT_BOTTOM) top = m_box.bottom() - lineHeight;
        else if (m_format & DT_VCENTER)
            top = static_cast<int>(m_box.top() +
                                   (static_cast<long long>(m_box.bottom()) - m_box.top() - lineHeight) / 2);
    }
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        PlacedLine& placed = m_lines[i];
        for (char32_t c : placed.line.text) placed.width += m_font.charWidth(c);
        int x = m_box.left();
        if (m_format & DT_CENTER)
            x = static_cast<int>((static_cast<long long>(m_box.left()) + m_box.right() - placed.width) / 2);
        else if (m_format & DT_RIGHT) x = m_box.right() - placed.width;
        placed.origin = {x, top + static_cast<int>(i) * lineHeight};
    }
}

int TextBox::height() const {
    if (m_lines.empty()) return 0;
    int lineHeight = m_font.height();
    if ((m_format & DT_SINGLELINE) && (m_format & (DT_VCENTER | DT_BOTTOM)))
        return m_lines.front().origin.y - m_box.top() + lineHeight;
    return static_cast<int>(m_lines.size()) * lineHeight;
}

Rectangle TextBox::bounds() const {
    int widest = 0;
    for (const PlacedLine& placed : m_lines) widest = std::max(widest, placed.width);
    // Anchored at the box origin whatever the alignment, with the widest line's width and one line
    // height per line.
    return Rectangle::originExtent(m_box.origin,
                                   {widest, static_cast<int>(m_lines.size()) * m_font.height()});
}

}  // namespace quorvel::host
