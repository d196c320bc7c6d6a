#pragma once

#include "quorvel/host/objects/Color.h"

namespace quorvel::host {

// The classic system colours (GetSysColor) that the host draws with: window, frame,
// highlight, button face and the four 3-D edge colours. Sources disagree on the 3-D light
// colour (0x00DFDFDF or the button face 0x00C0C0C0), so it can be set; the rest are fixed.
class SystemColors {
public:
    // GetSysColor indexes.
    static constexpr int Window = 5;
    static constexpr int WindowFrame = 6;
    static constexpr int WindowText = 8;
    static constexpr int Highlight = 13;
    static constexpr int HighlightText = 14;
    static constexpr int ButtonFace = 15;
    static constexpr int ButtonShadow = 16;
    static constexpr int GrayText = 17;
    static constexpr int ButtonHighlight = 20;
    static constexpr int DarkShadow3D = 21;
    static constexpr int Light3D = 22;

    static constexpr Color DefaultLight3D = 0x00DFDFDF;

    // The colour of an index; black for an index the host does not know.
    static Color color(int index);
    static Color face() { return color(ButtonFace); }
    static Color shadow() { return color(ButtonShadow); }
    static Color highlight() { return color(ButtonHighlight); }
    static Color darkShadow() { return color(DarkShadow3D); }
    static Color light() { return color(Light3D); }

    // The 3-D light colour; `light(DefaultLight3D)` restores the default.
    static void light(Color c);
};

}  // namespace quorvel::host
