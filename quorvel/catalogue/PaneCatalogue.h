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

    /// Every pane class that can be made, in families.
    static const std::vector<Entry>& entries();
    /// The entry of the class, or nullptr.
    static const Entry* find(const std::string& className);
    /// The classes made only through their subclasses.
    static const std::vector<std::string>& abstractClasses();
    /// Classes of the library that are no CPSubPanes: the tree list, built on the host's
    /// list box control, and its nodes; the entry fields, built on the host's entry field,
    /// which the table editor owns and drives. The gallery shows the tree list; the stress
    /// test and the builder table, which drive CPSubPanes, leave them to their own tests.
    static const std::vector<std::string>& helperClasses();
    /// Registers a factory for every catalogued class, the tree list and the list box's
    /// columns in the host's registry, under its name.
    static void registerClasses();
};

}  // namespace quorvel
