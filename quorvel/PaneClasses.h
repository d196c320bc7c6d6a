#pragma once

namespace quorvel {

// Enters every pane class of the library in the host's global registry by its class name,
// so that builder text (BuilderTextReader) and the builder can make panes by name. The
// registry's class list is then the list of the library's panes (the abstract CPSlider,
// which only its horizontal and vertical forms make, is not among them). Safe to call again: a
// second call registers the same factories anew.
class PaneClasses {
public:
    static void registerAll();
};

}  // namespace quorvel
