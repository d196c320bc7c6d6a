#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GallerySection.h"
#include "GalleryWindow.h"

namespace gallery {

// The gallery's sections, built once from every family's registration, and the window that
// shows them: each section a title line over its panes, each pane under a caption.
class Gallery {
public:
    Gallery();

    // The pane classes the sections create, each once, in the order first made: the panes
    // placed in the window and the panes those hold.
    std::vector<std::string> paneClasses() const;

    // The builder text of every pane placed in the window, in order, each ended by "." and
    // an empty line: text that settings_roundtrip reads back.
    std::string settingsText() const;

    // A new gallery window with every section laid out, opened, painted and with the
    // sections' after-open actions done. Called once: the window takes the sections' panes.
    std::shared_ptr<GalleryWindow> open() const;

private:
    // Places the sections top to bottom in the window; answers the height used.
    int layOut(GalleryWindow& window) const;

    std::vector<GallerySection> m_sections;
};

}  // namespace gallery
