#pragma once

#include <string>
#include <string_view>

namespace quorvel::host {

// Case-insensitive comparison of letters, the same on every machine: it depends on no
// locale. `fold` maps a letter with a case to its small form (final sigma to sigma, the long
// s to s, capital I with a dot to i) and leaves everything else as it is. The table covers
// Basic Latin, Latin-1 Supplement, Latin Extended-A and Additional, Greek, Cyrillic,
// Armenian and the full-width Latin letters; accents stay (É folds to é, not e).
class CaseFolding {
public:
    static char32_t fold(char32_t c);
    // The text with every character folded; UTF-8 in and out (malformed bytes become U+FFFD).
    static std::string fold(std::string_view utf8);
    static bool sameLetter(char32_t a, char32_t b) { return fold(a) == fold(b); }
};

}  // namespace quorvel::host
