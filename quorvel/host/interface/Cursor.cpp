/*
 * Reads and places the pointer by handing both directions to the notifier's pump.
 */
#include "quorvel/host/interface/Cursor.h"

#include "quorvel/host/interface/Notifier.h"

namespace quorvel::host {

Point Cursor::offset() {
    return Notifier::cursorPosition();
}

void Cursor::offset(Point screen) {
    Notifier::cursorPosition(screen);
}

}  // namespace quorvel::host
