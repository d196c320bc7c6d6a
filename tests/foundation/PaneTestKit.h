#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "kit/Pixels.h"
#include "quorvel/foundation/CPSubPane.h"
#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/graphics/Pen.h"

// Helpers the pane test suites share: pictures of panes and builder text. Pixels on screen
// are read with the kit (kit/Pixels.h).
namespace quorvel::testing {

// The pane drawn the way the builder draws it: into a white bitmap of its extent, with its
// own rectangle for the box and the clip. The pane needs a rectangle, not a window.
inline std::shared_ptr<host::Bitmap> picture(CPSubPane& pane) {
    auto bitmap = host::Bitmap::screenExtent(pane.extent());
    pane.displayWithInRectClipRect(*bitmap->pen(), pane.rect(), pane.rect());
    return bitmap;
}

// The pane's builder text with the given indent.
inline std::string builderText(const CPSubPane& pane, const std::string& indent = "    ") {
    std::ostringstream text;
    pane.storeSpecificsOnIndentString(text, indent);
    return text.str();
}

}  // namespace quorvel::testing
