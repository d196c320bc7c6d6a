/*
 * Out-of-line parts of the argument view: the missing-argument error and equality.
 */
#include "quorvel/host/objects/Arguments.h"

#include <algorithm>
#include <string>

#include "quorvel/host/objects/HostError.h"

namespace quorvel::host {

void Arguments::missing(std::size_t index) {
    // Counts from one: index 0 reports "Missing argument 1".
    throw HostError("Missing argument " + std::to_string(index + 1));
}

bool Arguments::operator==(const Arguments& other) const {
    return std::equal(begin(), end(), other.begin(), other.end());
}

}  // namespace quorvel::host
