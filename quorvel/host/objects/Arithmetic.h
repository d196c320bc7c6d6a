#pragma once

namespace quorvel::host {

// The host's integer division `//`: the quotient rounded toward minus infinity.
// Division by zero is the caller's fault and throws HostError.
int floorDiv(int a, int b);

// The host's remainder `\\`: matches floorDiv, so the result has the sign of b.
int floorMod(int a, int b);

}  // namespace quorvel::host
