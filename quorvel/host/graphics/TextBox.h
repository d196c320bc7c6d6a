#pragma once

#include <string>
#include <vector>

#include "quorvel/host/objects/Rectangle.h"
#include "quorvel/host/graphics/TextPainter.h"

namespace quorvel::host {

class Font;

// The layout of DrawText: the text broken into lines and each line placed in the box.
//   - Without DT_SINGLELINE, CR, LF, CRLF and LFCR break lines (a break at the very end adds
//     no empty line); DT_WORDBREAK also breaks a line at spaces where it would pass the
//     box's right edge (a word wider than the box keeps a line of its own).
//   - Each line is placed on its own: DT_LEFT at the left edge, DT_CENTER at
//     (left + right - width) / 2 (rounded toward zero), DT_RIGHT at right - width.
//   - Lines are the font's height apart from the top; with DT_SINGLELINE, DT_VCENTER puts
//     the line at top + (box height - font height) / 2 and DT_BOTTOM at bottom - font height.
//   - '&' marks a mnemonic unless DT_NOPREFIX; DT_HIDEPREFIX drops the markers without the
//     underline.
class TextBox {
public:
    struct PlacedLine {
        TextPainter::Line line;
        Point origin;      // top-left of the line's cell, in the box's coordinates
        int width = 0;
    };

    TextBox(const Font& font, const std::string& text, const Rectangle& box, int format);

    const std::vector<PlacedLine>& lines() const { return m_lines; }
    // DrawText's answer: the height of the text, or with DT_VCENTER or DT_BOTTOM on a single
    // line the distance from the box top to the bottom of the text; 0 for no text.
    int height() const;
    // DT_CALCRECT's rectangle: from the box's top-left, the widest line by all the lines.
    Rectangle bounds() const;

private:
    std::vector<std::u32string> breakLines(const std::u32string& text) const;
    std::vector<std::u32string> wrap(const std::u32string& line) const;
    TextPainter::Line shown(const std::u32string& text) const;
    int measure(const std::u32string& text) const;
    void place();

    const Font& m_font;
    Rectangle m_box;
    int m_format;
    std::vector<PlacedLine> m_lines;
};

}  // namespace quorvel::host
