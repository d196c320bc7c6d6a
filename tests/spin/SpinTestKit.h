#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/PaneFixture.h"
#include "foundation/PaneTestKit.h"
#include "kit/EventRecorder.h"
#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/Surface.h"
#include "quorvel/host/interface/Terminal.h"
#include "quorvel/host/interface/UserLibrary.h"
#include "quorvel/spin/CPSpinEditor.h"

namespace quorvel {

inline void PrintTo(SpinField::InputState state, std::ostream* os) {
    static const char* const names[] = {"static", "normal", "focus", "editing", "nothing"};
    *os << names[static_cast<int>(state)];
}

}  // namespace quorvel

namespace quorvel::testing {

// The fixture's window with the bell count cleared; panes are placed with `open`.
class SpinFixture : public PaneFixture {
protected:
    void SetUp() override {
        PaneFixture::SetUp();
        host::Terminal::resetBellCount();
    }
    template <typename Pane>
    std::shared_ptr<Pane> open(std::shared_ptr<Pane> pane,
                               const host::Rectangle& r = {20, 20, 160, 44}) {
        return place(std::move(pane), r);
    }
    // Presses keys and types characters on the focused pane through the input pump.
    void keys(std::initializer_list<int> virtualKeys) {
        for (int key : virtualKeys) host::Notifier::script().key(key);
        host::Notifier::run();
    }
    void type(const std::string& text) {
        host::Notifier::script().type(text);
        host::Notifier::run();
    }
};

}  // namespace quorvel::testing
