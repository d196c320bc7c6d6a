#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "quorvel/host/objects/CaseFolding.h"

using namespace quorvel::host;

// Every letter with a case folds to its small form in the blocks the table covers, the same
// in any locale; characters without a case stay as they are.
TEST(CaseFolding, FoldsLettersWithACaseWhateverTheLocale) {
    struct Case {
        char32_t capital;
        char32_t small;
    };
    const Case cases[] = {
        {U'A', U'a'}, {U'Z', U'z'}, {U'\u00C0', U'\u00E0'}, {U'\u00C9', U'\u00E9'},
        {U'\u00D6', U'\u00F6'}, {U'\u00DE', U'\u00FE'}, {U'\u0100', U'\u0101'},
        {U'\u0141', U'\u0142'}, {U'\u0152', U'\u0153'}, {U'\u0178', U'\u00FF'},
        {U'\u017D', U'\u017E'}, {U'\u0130', U'i'}, {U'\u0386', U'\u03AC'},
        {U'\u038F', U'\u03CE'}, {U'\u0391', U'\u03B1'}, {U'\u03A9', U'\u03C9'},
        {U'\u03C2', U'\u03C3'}, {U'\u0401', U'\u0451'}, {U'\u0416', U'\u0436'},
        {U'\u042F', U'\u044F'}, {U'\u0490', U'\u0491'}, {U'\u04C1', U'\u04C2'},
        {U'\u0531', U'\u0561'}, {U'\u1EA0', U'\u1EA1'}, {U'\uFF21', U'\uFF41'},
    };
    for (const char* locale : {"C", "tr_TR.UTF-8", "de_DE.UTF-8"}) {
        std::setlocale(LC_ALL, locale);
        for (const Case& c : cases) {
            EXPECT_EQ(CaseFolding::fold(c.capital), c.small) << static_cast<unsigned>(c.capital);
            EXPECT_EQ(CaseFolding::fold(c.small), c.small) << static_cast<unsigned>(c.small);
        }
    }
    std::setlocale(LC_ALL, "C");
    for (char32_t unchanged : {U'1', U'-', U'\u00D7', U'\u00DF', U'\u0138', U'\u00AA', U'\u4E2D'})
        EXPECT_EQ(CaseFolding::fold(unchanged), unchanged) << static_cast<unsigned>(unchanged);
}

// Texts fold as UTF-8 in and out; malformed bytes come out as U+FFFD, never a fault.
TEST(CaseFolding, FoldsUtf8Text) {
    EXPECT_EQ(CaseFolding::fold("\xC3\x84rger \xCE\xA9 \xD0\x96UK"),
              "\xC3\xA4rger \xCF\x89 \xD0\xB6uk");
    EXPECT_EQ(CaseFolding::fold("A\xFF" "B\xC3"), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
    EXPECT_EQ(CaseFolding::fold(""), "");
}
