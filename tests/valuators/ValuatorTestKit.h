#pragma once

#include "foundation/PaneFixture.h"
#include "foundation/PaneTestKit.h"
#include "kit/EventRecorder.h"
#include "kit/Pixels.h"
#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/Surface.h"
#include "quorvel/valuators/CPValuator.h"

namespace quorvel::testing {

// Records the valuator events, each with the value the pane had when it came.
inline void listenToValues(EventRecorder& log, CPValuator& pane) {
    log.listenTo(pane, {"valueChanged", "valueChanging"}, [&pane] { return pane.value(); });
}

}  // namespace quorvel::testing
