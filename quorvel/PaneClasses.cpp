/*
 * Fills the host's global registry with one factory per pane class, keyed by the class name each
 * pane reports about itself. The template helper builds a throwaway instance only to ask its name,
 * then stores a lambda that makes a fresh shared instance on every call.
 */
#include "quorvel/PaneClasses.h"

#include <memory>

#include "quorvel/foundation/CPSubPane.h"
#include "quorvel/host/objects/Registry.h"
#include "quorvel/pictures/CP3DCheckBox.h"
#include "quorvel/pictures/CP3DFrame.h"
#include "quorvel/pictures/CP3DRadioButton.h"
#include "quorvel/pictures/CPBitmapButton.h"
#include "quorvel/pictures/CPBitmapPane.h"
#include "quorvel/pictures/CPBitmapToggle.h"
#include "quorvel/pictures/CPHorizontalPictureButton.h"
#include "quorvel/pictures/CPValueSet.h"
#include "quorvel/spin/CPDateEditor.h"
#include "quorvel/spin/CPNumericEditor.h"
#include "quorvel/spin/CPSpinButton.h"
#include "quorvel/spin/CPSpinEditor.h"
#include "quorvel/spin/CPTimeEditor.h"
#include "quorvel/valuators/CPCircularGauge.h"
#include "quorvel/valuators/CPGauge.h"
#include "quorvel/valuators/CPHorizontalBarGauge.h"
#include "quorvel/valuators/CPHorizontalSlider.h"
#include "quorvel/valuators/CPValuator.h"
#include "quorvel/valuators/CPVerticalBarGauge.h"
#include "quorvel/valuators/CPVerticalSlider.h"

namespace quorvel {

namespace {

template <typename Pane>
void enter(host::Registry& registry) {
    // Each Pane type must be default-constructible; the temporary is destroyed right after its
    // name is read, so the key is the name a freshly made pane of that type reports.
    registry.registerClass(Pane().className(), [] { return std::make_shared<Pane>(); });
}

}  // namespace

void PaneClasses::registerAll() {
    host::Registry& registry = host::Registry::global();
    // The base CPSubPane is entered too, so a plain pane can also be made by name.
    enter<CPSubPane>(registry);
    enter<CP3DFrame>(registry);
    enter<CPBitmapButton>(registry);
    enter<CPBitmapToggle>(registry);
    enter<CPHorizontalPictureButton>(registry);
    enter<CP3DCheckBox>(registry);
    enter<CP3DRadioButton>(registry);
    enter<CPBitmapPane>(registry);
    enter<CPValueSet>(registry);
    enter<CPSpinEditor>(registry);
    enter<CPDateEditor>(registry);
    enter<CPTimeEditor>(registry);
    enter<CPSpinButton>(registry);
    enter<CPNumericEditor>(registry);
    enter<CPValuator>(registry);
    enter<CPGauge>(registry);
    enter<CPHorizontalBarGauge>(registry);
    enter<CPVerticalBarGauge>(registry);
    enter<CPCircularGauge>(registry);
    enter<CPHorizontalSlider>(registry);
    enter<CPVerticalSlider>(registry);
}

}  // namespace quorvel
