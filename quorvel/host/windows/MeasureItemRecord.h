#pragma once

#include <cstdint>

namespace quorvel::host {

// What WM_MEASUREITEM asks the owner of an owner-drawn control: the control's kind and
// identifier, the item (index and data) and its size, which the owner may change
// (`itemHeight:`). The message passes it by address in external memory, as six 32-bit words
// in the order of the members, and the control reads the answer back from there.
struct MeasureItemRecord {
    static constexpr std::size_t Words = 6;

    int ctlType = 0;
    int ctlId = 0;
    int itemId = 0;
    int itemWidth = 0;
    int itemHeight = 0;
    int itemData = 0;

    /// `itemHeight:`: the height the owner wants for the items.
    void setItemHeight(int height) { itemHeight = height; }

    /// Copies the record into a new block of external memory and answers its address.
    std::int64_t store() const;
    /// Writes the record over the block at `address` (made by `store`).
    void storeAt(std::int64_t address) const;
    /// The record at `address`; HostError when no live block of its size is there.
    static MeasureItemRecord load(std::int64_t address);
};

}  // namespace quorvel::host
