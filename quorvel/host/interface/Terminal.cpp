#include "quorvel/host/interface/Terminal.h"

namespace quorvel::host {

namespace {
int& rings() {
    static int count = 0;
    return count;
}
}  // namespace

void Terminal::bell() {
    ++rings();
}

int Terminal::bellCount() {
    return rings();
}

void Terminal::resetBellCount() {
    rings() = 0;
}

}  // namespace quorvel::host
