#include "quorvel/host/objects/Arithmetic.h"

#include "quorvel/host/objects/HostError.h"

namespace quorvel::host {

// Worked in 64 bits: the one quotient beyond int (the smallest int divided by -1) saturates.
int floorDiv(int a, int b) {
    if (b == 0) throw HostError("ZeroDivide");
    long long q = static_cast<long long>(a) / b;
    if ((a % static_cast<long long>(b) != 0) && ((a < 0) != (b < 0))) --q;
    return saturated(q);
}

int floorMod(int a, int b) {
    if (b == 0) throw HostError("ZeroDivide");
    long long r = static_cast<long long>(a) % b;
    if (r != 0 && ((r < 0) != (b < 0))) r += b;
    return static_cast<int>(r);
}

}  // namespace quorvel::host
