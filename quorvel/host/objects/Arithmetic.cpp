#include "quorvel/host/objects/Arithmetic.h"

#include "quorvel/host/objects/HostError.h"

namespace quorvel::host {

int floorDiv(int a, int b) {
    if (b == 0) throw HostError("ZeroDivide");
    int q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

int floorMod(int a, int b) {
    return a - floorDiv(a, b) * b;
}

}  // namespace quorvel::host
