#pragma once

#include <string>
#include <string_view>

namespace quorvel::host {

// UTF-8 text and code points. Decoding never fails: each malformed sequence (a bad lead
// byte, or a lead byte with its valid continuation bytes before the first bad one) becomes
// one U+FFFD and decoding resumes at the offending byte; overlong forms, surrogates and
// code points above U+10FFFF count as malformed. Encoding writes U+FFFD for a value that is
// no code point, so what comes out is always valid UTF-8.
class Utf8 {
public:
    static constexpr char32_t Replacement = 0xFFFD;

    static std::u32string decode(std::string_view text);
    static std::string encode(std::u32string_view codePoints);
    static void append(std::string& out, char32_t codePoint);
};

}  // namespace quorvel::host
