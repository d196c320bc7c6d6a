/*
 * Converts between UTF-8 bytes and code points. Decoding reads a lead byte to learn the sequence
 * length and its payload bits, then gathers continuation bytes six bits at a time. It checks the
 * result against the minimum for that length and against the code-point range. Encoding writes the
 * shortest form for each code point.
 */
#include "quorvel/host/objects/Utf8.h"

namespace quorvel::host {

namespace {

bool isContinuation(unsigned char byte) {
    // Continuation bytes have 10 as their top two bits.
    return (byte & 0xC0) == 0x80;
}

// Length of the sequence a lead byte starts and the bits it contributes; 0 for a byte that
// cannot start a sequence.
int sequenceLength(unsigned char lead, char32_t& bits) {
    if (lead < 0x80) { bits = lead; return 1; }
    // 0xC0 and 0xC1 are refused as leads because they could only start overlong two-byte forms.
    // Likewise, leads above 0xF4 could only encode values above U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) { bits = lead & 0x1F; return 2; }
    if (lead >= 0xE0 && lead <= 0xEF) { bits = lead & 0x0F; return 3; }
    if (lead >= 0xF0 && lead <= 0xF4) { bits = lead & 0x07; return 4; }
    return 0;
}

// The smallest code point each sequence length may encode: anything below is overlong.
constexpr char32_t Minimum[] = {0, 0, 0x80, 0x800, 0x10000};

bool isCodePoint(char32_t c) {
    return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

}  // namespace

std::u32string Utf8::decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t code = 0;
        const int length = sequenceLength(static_cast<unsigned char>(text[i]), code);
        // A bad lead consumes exactly one byte.
        if (length == 0) {
            out.push_back(Replacement);
            ++i;
            continue;
        }
        int taken = 1;
        // Stops at the end of the text or at the first byte that is not a continuation, without
        // consuming it, so the next sequence starts there. For example, E2 82 41 yields U+FFFD and
        // then 'A'.
        while (taken < length && i + taken < text.size() &&
               isContinuation(static_cast<unsigned char>(text[i + taken]))) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3F);
            ++taken;
        }
        // Catches overlong forms: E0 80 80 builds 0, which is below 0x800, so all three bytes
        // become one U+FFFD.
        const bool valid = taken == length && code >= Minimum[length] && isCodePoint(code);
        out.push_back(valid ? code : Replacement);
        i += static_cast<std::size_t>(taken);
    }
    return out;
}

void Utf8::append(std::string& out, char32_t c) {
    // Substituting here is what keeps every output valid UTF-8.
    if (!isCodePoint(c)) c = Replacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Utf8::encode(std::u32string_view codePoints) {
    std::string out;
    // The size is a lower bound, since each code point takes at least one byte.
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) append(out, c);
    return out;
}

}  // namespace quorvel::host
