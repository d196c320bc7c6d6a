/*
 * Forwards the bell and its counter to the current context's display, looked up anew on each call.
 */
#include "quorvel/host/interface/Terminal.h"

#include "quorvel/host/windows/HostContext.h"

namespace quorvel::host {

void Terminal::bell() {
    HostContext::current().display().bell();
}

int Terminal::bellCount() {
    return HostContext::current().display().bellCount();
}

void Terminal::resetBellCount() {
    HostContext::current().display().resetBellCount();
}

}  // namespace quorvel::host
