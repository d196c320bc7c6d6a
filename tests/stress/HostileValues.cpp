/*
 * Draws careless and hostile argument values from a seeded StressRandom, each paired with a short
 * label for the failure report. any() and ofKind() are the entry points, and both end in the
 * private generators. kindOf picks a kind at random and recurses through list() until depth 2.
 * picture() keeps every bitmap it makes in m_bitmaps until clear() drops them.
 */
#include "stress/HostileValues.h"

#include <cstdint>
#include <limits>

#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/objects/Object.h"

namespace quorvel::stress {

using host::Value;

namespace {

constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Int64Min = std::numeric_limits<std::int64_t>::min();
// IntMax + 1 and IntMin - 1 are computed in 64 bits, so they are the first values just outside the
// int range and do not overflow.
constexpr std::int64_t IntMax = std::numeric_limits<int>::max();
constexpr std::int64_t IntMin = std::numeric_limits<int>::min();

// Small numbers, byte and 16-bit boundaries with their neighbours, and both ends of the int and
// int64 ranges with their neighbours.
const std::vector<std::int64_t>& extremeIntegers() {
    static const std::vector<std::int64_t> values = {
        0, 1, -1, 2, 7, 12, 24, 59, 100, 255, 256, 1000, 65535, 65536, -100,
        IntMax, IntMin, IntMax - 1, IntMin + 1, IntMax + 1, IntMin - 1,
        Int64Max, Int64Min, Int64Max - 1, Int64Min + 1};
    return values;
}

// Keeps at most the first 24 bytes. Printable ASCII stays as is and every other byte becomes \xNN;
// the full size is appended when the text is cut. For example, a 20000-byte run of W prints as 24
// W's followed by ...(20000 bytes), in quotes.
std::string shortForm(const std::string& text) {
    std::string out;
    for (unsigned char c : text.substr(0, 24)) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            static const char* hex = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    if (text.size() > 24) out += "...(" + std::to_string(text.size()) + " bytes)";
    return "'" + out + "'";
}

}  // namespace

HostileValues::HostileValues() = default;

void HostileValues::clear() {
    m_bitmaps.clear();
}

HostileValues::Choice HostileValues::any(StressRandom& random,
                                         const std::shared_ptr<host::Object>& other) {
    // A chance(25) roll gives a plain small integer from between(0, 40), labelled by its digits.
    if (random.chance(25)) {
        const int sound = random.between(0, 40);
        return {Value(sound), std::to_string(sound)};
    }
    return kindOf(random, other, 0);
}

HostileValues::Choice HostileValues::ofKind(host::Value::Kind kind, StressRandom& random,
                                            const std::shared_ptr<host::Object>& other) {
    using Kind = host::Value::Kind;
    // Retries because the generators can miss the kind: text() may give a Name or a Text, and
    // geometry() a Point or a Rectangle. Bitmap goes to kindOf, where only case 8 makes a picture.
    // After 50 misses it returns any kind, so the result may still differ from the kind asked for.
    for (int tries = 0; tries < 50; ++tries) {
        Choice choice = kind == Kind::Integer ? integer(random)
                        : kind == Kind::Text || kind == Kind::Name ? text(random)
                        : kind == Kind::List ? list(random, other, 0)
                        : kind == Kind::Point || kind == Kind::Rectangle ? geometry(random)
                                                                         : kindOf(random, other, 0);
        if (choice.value.kind() == kind) return choice;
    }
    return kindOf(random, other, 0);
}

HostileValues::Choice HostileValues::kindOf(StressRandom& random,
                                            const std::shared_ptr<host::Object>& other,
                                            int depth) {
    // Integers and texts get two of the ten cases each and the other kinds one each. Case 6 stops
    // nesting at depth 2 by giving an integer instead of a list.
    switch (random.below(10)) {
    case 0: return {Value(), "nil"};
    case 1: {
        const bool b = random.chance(50);
        return {Value(b), b ? "true" : "false"};
    }
    case 2:
    case 3: return integer(random);
    case 4:
    case 5: return text(random);
    case 6: return depth < 2 ? list(random, other, depth) : integer(random);
    case 7: return geometry(random);
    case 8: return picture(random);
    default:
        if (random.chance(50)) return {Value(other), "another pane"};
        return {Value(std::make_shared<host::DynamicObject>("Stranger")), "a Stranger"};
    }
}

HostileValues::Choice HostileValues::integer(StressRandom& random) {
    if (random.chance(20)) {
        // A raw 64-bit draw cast to signed, so it may be negative.
        const auto n = static_cast<std::int64_t>(random.next());
        return {Value(static_cast<long long>(n)), std::to_string(n)};
    }
    const std::int64_t n = random.pick(extremeIntegers());
    return {Value(static_cast<long long>(n)), std::to_string(n)};
}

// Four shapes: a run of 'W' in a multiple of 10000 bytes, 1 to 40 random bytes, a Name from the
// table (label prefixed with #), or a Text from the table.
HostileValues::Choice HostileValues::text(StressRandom& random) {
    static const std::vector<std::string> texts = {
        "", " ", "a", "0", "-", "12:34", "31/12/1999", "PM", "\xC3\xA9t\xC3\xA9", "\xC3\x84rger",
        std::string("nul\0inside", 10), "\xFF\xFE", "\xC3", "\xED\xA0\x80", "\xF4\x90\x80\x80",
        "%s%n%d", "hour12", "hour24", "printString", "close"};
    switch (random.below(4)) {
    case 0: {
        const std::string huge(static_cast<std::size_t>(random.between(1, 3)) * 10000, 'W');
        return {Value(huge), shortForm(huge)};
    }
    case 1: {
        std::string bytes;
        for (int i = random.between(1, 40); i > 0; --i)
            bytes += static_cast<char>(random.below(256));
        return {Value(bytes), shortForm(bytes)};
    }
    case 2: {
        const std::string& name = random.pick(texts);
        return {Value::name(name), "#" + shortForm(name)};
    }
    default: {
        const std::string& t = random.pick(texts);
        return {Value(t), shortForm(t)};
    }
    }
}

HostileValues::Choice HostileValues::list(StressRandom& random,
                                          const std::shared_ptr<host::Object>& other, int depth) {
    // Size is 0 on a chance(30) roll, otherwise 2000 on a chance(10) roll, otherwise between(1,
    // 5). A 2000-item list is filled with the plain integers 0 to 1999 and empty labels instead of
    // recursing.
    const int size = random.chance(30) ? 0 : random.chance(10) ? 2000 : random.between(1, 5);
    std::vector<Value> items;
    std::string label;
    for (int i = 0; i < size; ++i) {
        Choice item = size > 50 ? Choice{Value(i), ""} : kindOf(random, other, depth + 1);
        items.push_back(item.value);
        // Only the first four item labels are printed; a list of 6 gets four labels followed by "
        // ...(6 items)".
        if (i < 4) label += (i ? " " : "") + item.label;
    }
    if (size > 4) label += " ...(" + std::to_string(size) + " items)";
    // Either a literal Array or an OrderedCollection, decided by a chance(50) roll.
    if (random.chance(50)) return {Value::array(std::move(items)), "#(" + label + ")"};
    return {Value::orderedCollection(std::move(items)), "OrderedCollection(" + label + ")"};
}

HostileValues::Choice HostileValues::geometry(StressRandom& random) {
    const int big = std::numeric_limits<int>::max();
    const int small = std::numeric_limits<int>::min();
    // 0 appears three times, so zero coordinates are drawn more often.
    static const std::vector<int> coordinates = {0, 1, -1, 5, 40, -40, 30000, -30000, 0, 0};
    auto coordinate = [&] {
        // A chance(15) roll gives INT_MAX or INT_MIN instead of a table entry.
        if (random.chance(15)) return random.chance(50) ? big : small;
        return random.pick(coordinates);
    };
    if (random.chance(40)) {
        const host::Point p(coordinate(), coordinate());
        return {Value(p), "Point(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"};
    }
    // The four sides are drawn independently, so right may lie left of left and bottom above top.
    const int l = coordinate(), t = coordinate(), r = coordinate(), b = coordinate();
    return {Value(host::Rectangle(l, t, r, b)),
            "Rectangle(" + std::to_string(l) + ", " + std::to_string(t) + ", " +
                std::to_string(r) + ", " + std::to_string(b) + ")"};
}

HostileValues::Choice HostileValues::picture(StressRandom& random) {
    if (random.chance(20)) {
        // Includes NUL, a lone surrogate (0xD800) and values past the Unicode range. The label
        // prints the code in decimal, so 0xD800 reads $U+55296.
        const char32_t codes[] = {U'a', U'\0', U'\xE9', 0xD800, 0x110000, 0xFFFFFFFF};
        const char32_t c = codes[random.below(6)];
        return {Value::character(c), "$U+" + std::to_string(static_cast<unsigned long>(c))};
    }
    static const std::vector<host::Point> extents = {{1, 1}, {0, 0}, {16, 16}, {0, 12},
                                                     {300, 2}, {40, 30}};
    const host::Point e = random.pick(extents);
    auto bitmap = host::Bitmap::screenExtent(e);
    // Extents of 0 or 1 in either direction stay unpainted. Others get their left half filled, for
    // example x 0 to 8 of a 16x16.
    if (e.x > 1 && e.y > 1)
        bitmap->pen()->fillColor(host::Rectangle(0, 0, e.x / 2, e.y), 0x0000FF);
    // Held until clear(), before resources are counted.
    m_bitmaps.push_back(bitmap);
    const std::string label =
        "a Bitmap " + std::to_string(e.x) + "x" + std::to_string(e.y);
    // label.substr(2) drops the leading "a ", so a released 16x16 reads "a released Bitmap 16x16".
    if (random.chance(20)) {
        bitmap->release();
        return {Value(bitmap), "a released " + label.substr(2)};
    }
    return {Value(bitmap), label};
}

}  // namespace quorvel::stress
