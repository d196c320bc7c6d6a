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

// Every fault the streams have reached so far is mended, so nothing is held back now. A fault
// found later and not mended at once gets an entry here: a name and the inputs that reach it.
const std::vector<Held>& heldInputs() {
    static const std::vector<Held> all;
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
