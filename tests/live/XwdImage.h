#pragma once

#include <string>

#include "quorvel/host/graphics/Surface.h"

namespace quorvel::testing {

// Reads a window dump as the X server's dump tool writes it (the XWD format, version 7): a
// big-endian header, the window's name, a colour map, then the pixels in Z format. Only the
// true-colour dumps a 24- or 32-bit screen gives are read; the pixels become a surface's
// 0x00BBGGRR colours through the header's channel masks.
class XwdImage {
public:
    /// The dump's pixels; raises HostError naming the file when it cannot be read or is not
    /// a true-colour Z-format dump of 24 or 32 bits a pixel.
    static host::Surface read(const std::string& path);
};

}  // namespace quorvel::testing
