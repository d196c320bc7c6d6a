#pragma once

#include <stdexcept>
#include <string>

namespace quorvel::host {

// The host's error: raised for misuse that the panes name ("Invalid Justification") and for
// bad input from outside (a malformed bitmap file). The text is the whole message.
class HostError : public std::runtime_error {
public:
    explicit HostError(const std::string& text) : std::runtime_error(text) {}
};

}  // namespace quorvel::host
