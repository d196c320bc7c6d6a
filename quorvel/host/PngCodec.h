#pragma once

#include <string>

#include "quorvel/host/Surface.h"

namespace quorvel::host {

// PNG files through libpng. Errors raise HostError naming the file and the fault.
class PngCodec {
public:
    static void write(const Surface& surface, const std::string& path);
    static Surface read(const std::string& path);
};

}  // namespace quorvel::host
