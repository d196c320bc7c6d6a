#include "quorvel/host/PngCodec.h"

#include "quorvel/host/HostError.h"

namespace quorvel::host {

// Placeholder until the libpng codec lands.
void PngCodec::write(const Surface&, const std::string& path) {
    throw HostError(path + ": PNG writing is not available");
}

Surface PngCodec::read(const std::string& path) {
    throw HostError(path + ": PNG reading is not available");
}

}  // namespace quorvel::host
