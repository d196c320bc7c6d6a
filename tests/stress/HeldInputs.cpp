#include "stress/HeldInputs.h"

#include <functional>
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

const std::vector<Held>& heldInputs() {
    static const std::vector<Held> all = {
        // A pane that shows a picture the application released throws on close.
        {"released-picture",
         [](const std::string&, const std::string&, const HostileValues::Choice& c) {
             return c.releasedBitmap;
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
