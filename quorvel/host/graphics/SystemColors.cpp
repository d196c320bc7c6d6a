/*
 * Maps GetSysColor indexes to fixed 0x00BBGGRR colours. The exception is the 3-D light colour,
 * read from one file-level variable that light(Color) overwrites for the whole process.
 */
#include "quorvel/host/graphics/SystemColors.h"

namespace quorvel::host {

namespace {
Color s_light3D = SystemColors::DefaultLight3D;
}  // namespace

Color SystemColors::color(int index) {
    switch (index) {
    case Window: return 0x00FFFFFF;
    case WindowFrame: return 0;
    case WindowText: return 0;
    case Highlight: return 0x00800000;
    case HighlightText: return 0x00FFFFFF;
    case ButtonFace: return 0x00C0C0C0;
    case ButtonShadow: return 0x00808080;
    case GrayText: return 0x00808080;
    case ButtonHighlight: return 0x00FFFFFF;
    case DarkShadow3D: return 0;
    case Light3D: return s_light3D;
    // The 0 here is the same black as WindowFrame, so callers cannot tell an unknown index apart
    // by colour.
    default: return 0;
    }
}

void SystemColors::light(Color c) {
    s_light3D = c;
}

}  // namespace quorvel::host
