/*
 * Writes pane rectangles and pane events to an output stream. `listenTo` names each catalogued
 * child of a window, prints its rectangle and subscribes to its events, and `print` writes one
 * line per event.
 */
#include "GalleryEventLog.h"

#include "quorvel/catalogue/PaneCatalogue.h"
#include "quorvel/host/windows/WindowSystem.h"

namespace gallery {
namespace {

using quorvel::host::Window;

bool asksForAnAnswer(const std::string& event) {
    // `rfind(prefix, 0) == 0` is a starts-with test: "getText" matches, "target" does not.
    return event.rfind("get", 0) == 0 || event.rfind("commit", 0) == 0;
}

}  // namespace

void GalleryEventLog::listenTo(Window& window) {
    for (const auto& child : window.children()) {
        const auto* entry = quorvel::PaneCatalogue::find(child->className());
        // Panes missing from the catalogue are skipped before counting, so they take no number.
        if (!entry) continue;
        // The pre-increment makes the first pane of a class #1, the next #2.
        const std::string name = child->className() + "#" + std::to_string(++m_counts[child->className()]);
        // Its rectangle in the top-level window's surface, as the real window shows it.
        const auto r = quorvel::host::WindowSystem::current().windowDeviceRect(child->handle());
        m_out << "pane " << name << " " << r.left() << " " << r.top() << " " << r.right() << " "
              << r.bottom() << std::endl;
        listenToPane(*child, *entry, name);
    }
}

void GalleryEventLog::listenToPane(Window& pane, const quorvel::PaneCatalogue::Entry& entry,
                                   const std::string& name) {
    for (const auto& event : entry.supportedEvents) {
        if (asksForAnAnswer(event)) continue;
        // The pane is captured by reference and the name and event by value, so the log and the
        // pane must outlive the handler.
        pane.when(event, [this, &pane, name, event] { print(pane, name, event); });
    }
}

void GalleryEventLog::print(Window& pane, const std::string& name, const std::string& event) {
    m_out << "event " << name << " " << event;
    auto reading = pane.performIfUnderstood("value");
    // `selection` is asked for only when `value` gives no answer.
    if (!reading) reading = pane.performIfUnderstood("selection");
    if (reading) m_out << " " << reading->printString();
    m_out << std::endl;
}

}  // namespace gallery
