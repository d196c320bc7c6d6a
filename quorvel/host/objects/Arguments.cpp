#include "quorvel/host/objects/Arguments.h"

#include <algorithm>
#include <string>

#include "quorvel/host/objects/HostError.h"

namespace quorvel::host {

const Value& Arguments::at(std::size_t index) const {
    if (index >= m_size) throw HostError("Missing argument " + std::to_string(index + 1));
    return m_values[index];
}

bool Arguments::operator==(const Arguments& other) const {
    return std::equal(begin(), end(), other.begin(), other.end());
}

}  // namespace quorvel::host
