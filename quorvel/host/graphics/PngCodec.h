#pragma once

#include <string>

#include "quorvel/host/graphics/Surface.h"

namespace quorvel::host {

// PNG files through libpng. Errors raise HostError naming the file and the fault ("<file>:
// malformed PNG: <libpng's words>"); a broken file never crashes or leaks.
//
// `write` stores 8-bit RGB (the surface's 0x00BBGGRR colours in red, green, blue order).
// `read` takes any PNG: palettes, grey, 1..16-bit depths, interlacing; transparency (alpha or
// tRNS) is composited over white, so the surface is opaque and transparent parts show the
// window colour. Pictures wider or taller than 8192 pixels are refused.
class PngCodec {
public:
    static void write(const Surface& surface, const std::string& path);
    static Surface read(const std::string& path);
};

}  // namespace quorvel::host
