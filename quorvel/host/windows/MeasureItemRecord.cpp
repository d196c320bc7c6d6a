/*
 * Copies the six fields of a measure-item record to and from external memory as consecutive 32-bit
 * words in member order, so a message can pass it by address and the owner's changes can be read
 * back.
 */
#include "quorvel/host/windows/MeasureItemRecord.h"

#include <vector>

#include "quorvel/host/windows/ExternalMemory.h"

namespace quorvel::host {

std::int64_t MeasureItemRecord::store() const {
    // Six words of 4 bytes make a 24-byte block.
    std::int64_t address = ExternalMemory::allocate(Words * 4);
    storeAt(address);
    return address;
}

void MeasureItemRecord::storeAt(std::int64_t address) const {
    ExternalMemory::writeWords(address, 0, {ctlType, ctlId, itemId, itemWidth, itemHeight, itemData});
}

MeasureItemRecord MeasureItemRecord::load(std::int64_t address) {
    std::vector<std::int32_t> w = ExternalMemory::readWords(address, 0, Words);
    return {w[0], w[1], w[2], w[3], w[4], w[5]};
}

}  // namespace quorvel::host
