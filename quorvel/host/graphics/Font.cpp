#include "quorvel/host/graphics/Font.h"

#include <map>
#include <ostream>

#include "quorvel/host/graphics/FixedFont.h"
#include "quorvel/host/graphics/FreeTypeFont.h"
#include "quorvel/host/objects/HostError.h"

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

const NamedFont& namedFont(const std::string& name) {
    for (const NamedFont& font : kNamedFonts)
        if (name == font.name) return font;
    throw HostError("Unknown font " + quoted(name));
}

}  // namespace

std::shared_ptr<Font> Font::fromFont(const std::string& name) {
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
    for (char32_t c : decodeUtf8(text)) width += charWidth(c);
    return width;
}

Point Font::stringExtent(const std::string& text) const {
    return {stringWidth(text), height()};
}

int Font::dxStringWidth(const std::string& text) const {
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

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the sequence a lead byte starts and the bits it contributes; 0 for a byte that
// cannot start a sequence.
int sequenceLength(unsigned char lead, char32_t& bits) {
    if (lead < 0x80) { bits = lead; return 1; }
    if (lead >= 0xC2 && lead <= 0xDF) { bits = lead & 0x1F; return 2; }
    if (lead >= 0xE0 && lead <= 0xEF) { bits = lead & 0x0F; return 3; }
    if (lead >= 0xF0 && lead <= 0xF4) { bits = lead & 0x07; return 4; }
    return 0;
}

// The smallest code point each sequence length may encode: anything below is overlong.
constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};

}  // namespace

// Each malformed sequence (a bad lead byte, or a lead byte with its valid continuation bytes
// before the first bad one) becomes one U+FFFD; decoding resumes at the offending byte.
std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t code = 0;
        int length = sequenceLength(static_cast<unsigned char>(text[i]), code);
        if (length == 0) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        int taken = 1;
        while (taken < length && i + taken < text.size() &&
               isContinuation(static_cast<unsigned char>(text[i + taken]))) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3F);
            ++taken;
        }
        bool valid = taken == length && code >= kMinimum[length] && code <= 0x10FFFF &&
                     !(code >= 0xD800 && code <= 0xDFFF);
        out.push_back(valid ? code : kReplacement);
        i += taken;
    }
    return out;
}

std::string stripMnemonic(const std::string& text) {
    std::string out;
    out.reserve(text.size());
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
