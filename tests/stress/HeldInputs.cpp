#include "stress/HeldInputs.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <vector>

#include "stress/StressOptions.h"

namespace quorvel::stress {

namespace {

struct Held {
    const char* name;
    std::function<bool(const std::string& className, const std::string& selector,
                       const HostileValues::Choice& choice)>
        matches;
};

using Kind = host::Value::Kind;

bool isSpinClass(const std::string& className) {
    static const std::set<std::string> names = {"CPSpinEditor", "CPSpinButton", "CPDateEditor",
                                                "CPTimeEditor", "CPNumericEditor"};
    return names.count(className) != 0;
}

bool nearInt64Ends(const host::Value& v) {
    if (v.kind() != Kind::Integer) return false;
    const std::int64_t n = v.asInteger();
    return n > std::numeric_limits<std::int32_t>::max() ||
           n < std::numeric_limits<std::int32_t>::min();
}

bool atIntEnds(const host::Value& v) {
    if (v.kind() != Kind::Point) return false;
    const host::Point p = v.asPoint();
    const int far = 1 << 30;
    return p.x > far || p.x < -far || p.y > far || p.y < -far;
}

bool isEmptyList(const host::Value& v) {
    return v.kind() == Kind::List && v.items().empty();
}

bool manyCells(const host::Value& v) {
    if (v.kind() == Kind::Point) return 1LL * v.asPoint().x * v.asPoint().y > 10000;
    return v.kind() == Kind::Integer && v.asInteger() > 100;
}

const std::vector<Held>& heldInputs() {
    static const std::vector<Held> all = {
        // A pane that shows a picture the application released throws on close.
        {"released-picture",
         [](const std::string&, const std::string&, const HostileValues::Choice& c) {
             return c.releasedBitmap;
         }},
        // A slider's valueChanging handler that disables, recolours or resizes the slider
        // during a drag makes the drag draw a freed thumb picture.
        {"slider-handler-mutates",
         [](const std::string& className, const std::string& selector,
            const HostileValues::Choice&) {
             return className.find("Slider") != std::string::npos &&
                    selector == "handler:mutate";
         }},
        // Stepping a choice whose stored value is at the ends of the 64-bit range overflows.
        {"choice-at-int64-ends",
         [](const std::string& className, const std::string& selector,
            const HostileValues::Choice& c) {
             return isSpinClass(className) &&
                    (selector == "contents:" || selector == "selection:" || selector == "value:") &&
                    nearInt64Ends(c.value);
         }},
        // A spin editor without an editable field crashes on the next digit or arrow.
        {"no-fields",
         [](const std::string&, const std::string& selector, const HostileValues::Choice& c) {
             return selector == "fields:" && isEmptyList(c.value);
         }},
        // valueAtOffset:extent: divides by the extent.
        {"zero-extent",
         [](const std::string&, const std::string& selector, const HostileValues::Choice& c) {
             return selector == "valueAtOffset:extent:" && c.value.kind() == Kind::Integer &&
                    c.value.asInteger() <= 0;
         }},
        // A value-set selection far outside the grid overflows on the next arrow key.
        {"far-selection",
         [](const std::string& className, const std::string& selector,
            const HostileValues::Choice& c) {
             return className == "CPValueSet" && selector == "selection:" && atIntEnds(c.value);
         }},
        // A value set of many small cells repaints every cell, however few are shown.
        {"many-cells",
         [](const std::string& className, const std::string& selector,
            const HostileValues::Choice& c) {
             return className == "CPValueSet" &&
                    (selector == "rows:columns:" || selector == "columnsRows:") &&
                    manyCells(c.value);
         }},
    };
    return all;
}

}  // namespace

bool heldBack(const std::string& className, const std::string& selector,
              const HostileValues::Choice& choice) {
    for (const Held& held : heldInputs())
        if (!StressOptions::current().releases(held.name) &&
            held.matches(className, selector, choice))
            return true;
    return false;
}

}  // namespace quorvel::stress
