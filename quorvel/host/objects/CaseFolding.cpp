#include "quorvel/host/objects/CaseFolding.h"

#include <algorithm>
#include <iterator>

#include "quorvel/host/objects/Utf8.h"

namespace quorvel::host {

namespace {

// A run of code points and how its capitals fold: by a fixed offset (every code point of
// the run is a capital), or in pairs where the capital comes first at an even or at an odd
// code point and its small letter follows it.
enum class Kind { Offset, EvenPairs, OddPairs };

struct Run {
    char32_t first;
    char32_t last;
    Kind kind;
    int offset;
};

// Sorted by `first`; runs do not overlap.
constexpr Run Runs[] = {
    {0x0041, 0x005A, Kind::Offset, 32},     // A-Z
    {0x00C0, 0x00D6, Kind::Offset, 32},     // À-Ö
    {0x00D8, 0x00DE, Kind::Offset, 32},     // Ø-Þ
    {0x0100, 0x012F, Kind::EvenPairs, 0},   // Ā-į
    {0x0130, 0x0130, Kind::Offset, 0x69 - 0x130},   // İ -> i
    {0x0132, 0x0137, Kind::EvenPairs, 0},   // Ĳ-ķ
    {0x0139, 0x0148, Kind::OddPairs, 0},    // Ĺ-ň
    {0x014A, 0x0177, Kind::EvenPairs, 0},   // Ŋ-ŷ
    {0x0178, 0x0178, Kind::Offset, 0xFF - 0x178},   // Ÿ -> ÿ
    {0x0179, 0x017E, Kind::OddPairs, 0},    // Ź-ž
    {0x017F, 0x017F, Kind::Offset, 0x73 - 0x17F},   // long s -> s
    {0x0386, 0x0386, Kind::Offset, 38},     // Ά
    {0x0388, 0x038A, Kind::Offset, 37},     // Έ-Ί
    {0x038C, 0x038C, Kind::Offset, 64},     // Ό
    {0x038E, 0x038F, Kind::Offset, 63},     // Ύ-Ώ
    {0x0391, 0x03A1, Kind::Offset, 32},     // Α-Ρ
    {0x03A3, 0x03AB, Kind::Offset, 32},     // Σ-Ϋ
    {0x03C2, 0x03C2, Kind::Offset, 1},      // final sigma -> σ
    {0x03D8, 0x03EF, Kind::EvenPairs, 0},   // archaic and Coptic letters
    {0x0400, 0x040F, Kind::Offset, 80},     // Ѐ-Џ
    {0x0410, 0x042F, Kind::Offset, 32},     // А-Я
    {0x0460, 0x0481, Kind::EvenPairs, 0},   // Ѡ-ҁ
    {0x048A, 0x04BF, Kind::EvenPairs, 0},   // Ҋ-ҿ
    {0x04C0, 0x04C0, Kind::Offset, 15},     // Ӏ
    {0x04C1, 0x04CE, Kind::OddPairs, 0},    // Ӂ-ӎ
    {0x04D0, 0x052F, Kind::EvenPairs, 0},   // Ӑ-ԯ
    {0x0531, 0x0556, Kind::Offset, 48},     // Armenian
    {0x1E00, 0x1E95, Kind::EvenPairs, 0},   // Latin Extended Additional
    {0x1EA0, 0x1EFF, Kind::EvenPairs, 0},
    {0xFF21, 0xFF3A, Kind::Offset, 32},     // full-width A-Z
};

}  // namespace

char32_t CaseFolding::fold(char32_t c) {
    auto startsAfter = [](char32_t code, const Run& run) { return code < run.first; };
    const auto after = std::upper_bound(std::begin(Runs), std::end(Runs), c, startsAfter);
    if (after == std::begin(Runs)) return c;
    const Run& run = *std::prev(after);
    if (c > run.last) return c;
    switch (run.kind) {
    case Kind::Offset: return static_cast<char32_t>(static_cast<int>(c) + run.offset);
    case Kind::EvenPairs: return c % 2 == 0 ? c + 1 : c;
    case Kind::OddPairs: return c % 2 == 1 ? c + 1 : c;
    }
    return c;
}

std::string CaseFolding::fold(std::string_view utf8) {
    std::u32string characters = Utf8::decode(utf8);
    for (char32_t& c : characters) c = fold(c);
    return Utf8::encode(characters);
}

}  // namespace quorvel::host
