#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "quorvel/foundation/CPSubPane.h"

namespace quorvel {

// Every pane class of the library in one list: its name, its family, a way to make one and
// the events it may fire. Programs that treat all panes alike (the stress test, a gallery
// listing, a builder's palette) read it, so that a new pane class is added here once.
//
// Classes that cannot be made on their own (a base with operations left to subclasses) are
// named in `abstractClasses` instead.
class PaneCatalogue {
public:
    struct Entry {
        std::string className;
        std::string family;
        std::function<std::shared_ptr<CPSubPane>()> make;
        CPSubPane::EventNames supportedEvents;
    };
    // A pane class built on one of the host's controls (list box, entry field) rather than
    // on CPSubPane: no builder text or picture of its own, but input, operations by name
    // and events like every pane.
    struct ControlEntry {
        std::string className;
        std::string family;
        std::function<std::shared_ptr<host::SubPane>()> make;
        CPSubPane::EventNames supportedEvents;
    };

    /// Every pane class that can be made, in families.
    static const std::vector<Entry>& entries();
    /// The entry of the class, or nullptr.
    static const Entry* find(const std::string& className);
    /// Every pane class built on a host control that can be made on its own.
    static const std::vector<ControlEntry>& controls();
    /// The entry of the control class, or nullptr.
    static const ControlEntry* findControl(const std::string& className);
    /// The classes made only through their subclasses.
    static const std::vector<std::string>& abstractClasses();
    /// Classes of the library that are no panes at all: the tree list's nodes.
    static const std::vector<std::string>& helperClasses();
    /// Registers a factory for every catalogued class, every control class and the list
    /// box's columns in the host's registry, under its name.
    static void registerClasses();
};

}  // namespace quorvel
