/*
 * Moves a DrawItemRecord to and from external memory as twelve 32-bit words in member order, the
 * rectangle as left, top, right, bottom; store and load must keep that same order.
 */
#include "quorvel/host/windows/DrawItemRecord.h"

#include <vector>

#include "quorvel/host/windows/ExternalMemory.h"

namespace quorvel::host {

std::int64_t DrawItemRecord::store() const {
    // Words * 4 bytes, 48, one word for each field.
    std::int64_t address = ExternalMemory::allocate(Words * 4);
    ExternalMemory::writeWords(address, 0, {ctlType, ctlId, itemId, itemAction, itemState, hwndItem, hDC,
                                            rcItem.left(), rcItem.top(), rcItem.right(),
                                            rcItem.bottom(), itemData});
    return address;
}

DrawItemRecord DrawItemRecord::load(std::int64_t address) {
    std::vector<std::int32_t> w = ExternalMemory::readWords(address, 0, Words);
    DrawItemRecord r;
    r.ctlType = w[0];
    r.ctlId = w[1];
    r.itemId = w[2];
    r.itemAction = w[3];
    r.itemState = w[4];
    r.hwndItem = w[5];
    r.hDC = w[6];
    r.rcItem = Rectangle(w[7], w[8], w[9], w[10]);
    r.itemData = w[11];
    return r;
}

}  // namespace quorvel::host
