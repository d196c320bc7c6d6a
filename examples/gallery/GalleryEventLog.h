#pragma once

#include <map>
#include <ostream>
#include <string>

#include "quorvel/catalogue/PaneCatalogue.h"
#include "quorvel/host/windows/Window.h"

namespace gallery {

// Prints what the gallery's panes do, one line each, so that a program driving the gallery
// from outside can follow it:
//
//     pane CP3DCheckBox#1 14 290 114 310      a pane's name and its rectangle in the window
//     event CP3DCheckBox#1 clicked true       an event, with what the pane reads then
//
// A pane's name is its class and its place among the panes of that class, counted from 1
// in the gallery's order. The reading is the pane's `value` (or else `selection`) when it
// answers one by name. Events that ask the application for an answer (`get...`,
// `commit...`) are left alone: a listener would change what they answer.
class GalleryEventLog {
public:
    /// A log that prints to `out`, which must outlive it.
    explicit GalleryEventLog(std::ostream& out) : m_out(out) {}

    /// Prints the rectangles of the window's catalogued panes and prints their events from
    /// now on. The log must outlive the window's panes.
    void listenTo(quorvel::host::Window& window);

private:
    void listenToPane(quorvel::host::Window& pane, const quorvel::PaneCatalogue::Entry& entry,
                      const std::string& name);
    void print(quorvel::host::Window& pane, const std::string& name, const std::string& event);

    std::ostream& m_out;
    std::map<std::string, int> m_counts;
};

}  // namespace gallery
