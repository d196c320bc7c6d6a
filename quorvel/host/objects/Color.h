#pragma once

#include <cstdint>

namespace quorvel::host {

// A colour value: a Win32 RGB integer, 0x00BBGGRR. Signed, because the host's colour pool
// holds -1 as a legal entry.
using Color = std::int32_t;

constexpr Color rgb(int red, int green, int blue) {
    return static_cast<Color>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int redOf(Color c) { return c & 0xFF; }
constexpr int greenOf(Color c) { return (c >> 8) & 0xFF; }
constexpr int blueOf(Color c) { return (c >> 16) & 0xFF; }

}  // namespace quorvel::host
