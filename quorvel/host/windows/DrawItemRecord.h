#pragma once

#include <cstdint>

#include "quorvel/host/objects/Rectangle.h"
#include "quorvel/host/windows/WindowConstants.h"

namespace quorvel::host {

// What WM_DRAWITEM tells the owner of an owner-drawn control about the item to draw: the
// control (its kind, identifier and handle), the item (its index and data), what changed
// (`itemAction`), how it stands (`itemState`), the device context the control's pen holds
// and the item's box in the control's client coordinates. The message passes it by address
// in external memory, as twelve 32-bit words in the order of the members.
struct DrawItemRecord {
    // Control kinds.
    static constexpr int ODT_LISTBOX = 2;
    // itemAction bits.
    static constexpr int ODA_DRAWENTIRE = 1;
    static constexpr int ODA_SELECT = 2;
    static constexpr int ODA_FOCUS = 4;
    // itemState bits.
    static constexpr int ODS_SELECTED = 1;
    static constexpr int ODS_DISABLED = 4;
    static constexpr int ODS_FOCUS = 0x10;
    static constexpr std::size_t Words = 12;

    int ctlType = ODT_LISTBOX;
    int ctlId = 0;
    // The item's 0-based index; -1 for the focus of an empty list.
    int itemId = -1;
    int itemAction = ODA_DRAWENTIRE;
    int itemState = 0;
    WindowHandle hwndItem = NullHandle;
    int hDC = 0;
    Rectangle rcItem;
    int itemData = 0;

    /// The item is drawn selected (ODS_SELECTED).
    bool isSelected() const { return (itemState & ODS_SELECTED) != 0; }
    /// The item is drawn with the focus (ODS_FOCUS).
    bool hasFocus() const { return (itemState & ODS_FOCUS) != 0; }

    /// Copies the record into a new block of external memory and answers its address.
    std::int64_t store() const;
    /// The record at `address`; HostError when no live block of its size is there.
    static DrawItemRecord load(std::int64_t address);
};

}  // namespace quorvel::host
