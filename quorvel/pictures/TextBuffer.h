#pragma once

#include <optional>
#include <string>

#include "quorvel/host/windows/WindowConstants.h"

namespace quorvel {

/// The answer to WM_GETTEXT shared by the 3-D frame and the bitmap button: the pane's text
/// copied into a caller's buffer of external memory.
class TextBuffer {
public:
    /// Writes the text's first size - 1 bytes and a zero byte at `address` and answers the
    /// number of bytes of text written (without the zero byte). An absent text copies as the
    /// empty text. Nothing is ever written past the buffer: a size of 0 (or less) writes
    /// nothing and answers 0; a size beyond the memory block at the address is cut to the
    /// block; an address that names no block writes nothing and answers 0. A UTF-8 character
    /// that does not fit whole is left out rather than cut in two.
    static int copyTo(const std::optional<std::string>& text, host::WParam size,
                      host::LParam address);
};

}  // namespace quorvel
