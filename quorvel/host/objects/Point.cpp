/*
 * Out-of-line Point operations: per-coordinate floor division and remainder through floorDiv and
 * floorMod, and the "x @ y" printed form.
 */
#include "quorvel/host/objects/Point.h"

#include <ostream>

#include "quorvel/host/objects/Arithmetic.h"

namespace quorvel::host {

Point Point::floorDivBy(Point o) const {
    // A zero in either coordinate of o throws ZeroDivide.
    return {floorDiv(x, o.x), floorDiv(y, o.y)};
}

Point Point::floorModBy(Point o) const {
    return {floorMod(x, o.x), floorMod(y, o.y)};
}

std::string Point::printString() const {
    return std::to_string(x) + " @ " + std::to_string(y);
}

std::ostream& operator<<(std::ostream& os, const Point& p) {
    return os << p.printString();
}

}  // namespace quorvel::host
