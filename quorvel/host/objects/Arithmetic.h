#pragma once

#include <limits>

namespace quorvel::host {

// An exact result brought back into the range of int: the ends of the range stand for
// everything beyond them.
constexpr int saturated(long long value) {
    constexpr long long low = std::numeric_limits<int>::min();
    constexpr long long high = std::numeric_limits<int>::max();
    return static_cast<int>(value < low ? low : value > high ? high : value);
}

// The host's integer division `//`: the quotient rounded toward minus infinity.
// Division by zero is the caller's fault and throws HostError.
int floorDiv(int a, int b);

// The host's remainder `\\`: matches floorDiv, so the result has the sign of b.
int floorMod(int a, int b);

}  // namespace quorvel::host
