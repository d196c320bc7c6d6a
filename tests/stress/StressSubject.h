#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "quorvel/catalogue/PaneCatalogue.h"

namespace quorvel::stress {

// A pane class as the stress test drives it: the catalogue's panes and the panes built on
// the host's controls alike, made as host subpanes. `builds` is false for the control
// classes, which write no builder text and draw no picture of their own.
struct StressSubject {
    std::string className;
    std::function<std::shared_ptr<host::SubPane>()> make;
    CPSubPane::EventNames supportedEvents;
    bool builds = true;

    // Every class of the catalogue, the control classes after the panes.
    static const std::vector<StressSubject>& all() {
        static const std::vector<StressSubject> subjects = [] {
            std::vector<StressSubject> list;
            for (const PaneCatalogue::Entry& e : PaneCatalogue::entries())
                list.push_back({e.className, [make = e.make] { return make(); }, e.supportedEvents});
            for (const PaneCatalogue::ControlEntry& e : PaneCatalogue::controls())
                list.push_back({e.className, e.make, e.supportedEvents, false});
            return list;
        }();
        return subjects;
    }
};

}  // namespace quorvel::stress
