/*
 * Resolves named host fonts to shared FreeType fonts, makes fixed test fonts, and holds the
 * measuring that every font shares. Widths are the per-character advances of the font's charWidth,
 * summed over the decoded UTF-8 code points. fromFont keeps a process-wide cache keyed by name, so
 * each named font is loaded at most once, and an unknown name fails before any file is opened. The
 * method table exposes the metrics and measurements as named operations that read their argument
 * as text.
 */
#include "quorvel/host/graphics/Font.h"

#include <map>
#include <ostream>

#include "quorvel/host/graphics/FixedFont.h"
#include "quorvel/host/graphics/FreeTypeFont.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/objects/Utf8.h"

namespace quorvel::host {

namespace {

constexpr const char* kFontDirectory = "/usr/share/fonts/truetype/dejavu/";

// The named host fonts. DejaVu Sans at 10 pixels has the classic 8-point dialog font's
// 13-pixel cell (ascent 10, descent 3); the button font is the bold face.
struct NamedFont {
    const char* name;
    const char* file;
    int pixelSize;
};

constexpr NamedFont kNamedFonts[] = {
    {"SystemFont", "DejaVuSans.ttf", 10},
    {"ListFont", "DejaVuSans.ttf", 10},
    {"ButtonFont", "DejaVuSans-Bold.ttf", 10},
};

// Linear search over the table; an unknown name throws HostError with the name passed through
// ErrorText::brief and quoted.
const NamedFont& namedFont(const std::string& name) {
    for (const NamedFont& font : kNamedFonts)
        if (name == font.name) return font;
    throw HostError("Unknown font " + quoted(ErrorText::brief(name)));
}

}  // namespace

std::shared_ptr<Font> Font::fromFont(const std::string& name) {
    // Built on the first call. An entry is added only after the font was made, so a name whose
    // file failed to load is retried on the next call rather than cached as a failure.
    static std::map<std::string, std::shared_ptr<Font>> fonts;
    auto it = fonts.find(name);
    if (it != fonts.end()) return it->second;
    const NamedFont& entry = namedFont(name);
    auto font = std::make_shared<FreeTypeFont>(name, std::string(kFontDirectory) + entry.file,
                                               entry.pixelSize);
    fonts.emplace(name, font);
    return font;
}

std::shared_ptr<Font> Font::fixed(int charWidth, int ascent, int descent) {
    return std::make_shared<FixedFont>(charWidth, ascent, descent);
}

void Font::printOn(std::ostream& os) const {
    os << "a Font (" << name() << ")";
}

int Font::stringWidth(const std::string& text) const {
    int width = 0;
    // Example: in a fixed 6-wide font "abc" measures 18; a character spelled by several UTF-8
    // bytes counts once, and a malformed byte counts as one U+FFFD.
    for (char32_t c : decodeUtf8(text)) width += charWidth(c);
    return width;
}

Point Font::stringExtent(const std::string& text) const {
    return {stringWidth(text), height()};
}

int Font::dxStringWidth(const std::string& text) const {
    // Example: "&File" measures as "File", and "A&&B" as "A&B".
    return stringWidth(stripMnemonic(text));
}

const MethodTable& Font::classMethods() {
    using Args = MethodTable::Arguments;
    static const MethodTable table(&Object::classMethods(), {
        {"height", MethodTable::reader(&Font::height)},
        {"ascent", MethodTable::reader(&Font::ascent)},
        {"descent", MethodTable::reader(&Font::descent)},
        {"width", MethodTable::reader(&Font::width)},
        {"stringWidth:", [](Object& self, const Args& args) {
             // Each lambda downcasts self to Font and reads argument 0 as text; this relies on the
             // table being dispatched only for Font objects.
             return Value(static_cast<Font&>(self).stringWidth(args.at(0).asText()));
         }},
        {"stringExtent:", [](Object& self, const Args& args) {
             return Value(static_cast<Font&>(self).stringExtent(args.at(0).asText()));
         }},
        {"dxStringWidth:", [](Object& self, const Args& args) {
             return Value(static_cast<Font&>(self).dxStringWidth(args.at(0).asText()));
         }},
    });
    return table;
}

std::u32string decodeUtf8(const std::string& text) {
    return Utf8::decode(text);
}

std::string stripMnemonic(const std::string& text) {
    std::string out;
    // The output is never longer than the input, so one reservation is enough.
    out.reserve(text.size());
    // Example: "a&&b&c&" gives "a&bc": "&&" keeps the second '&', "&c" keeps 'c', and the final
    // '&' fails the bounds check and is dropped.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out.push_back(text[i]);
        } else if (i + 1 < text.size()) {
            out.push_back(text[++i]);
        }
    }
    return out;
}

}  // namespace quorvel::host
