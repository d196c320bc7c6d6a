/*
 * Fills the window with the system face colour, the same colour `backColor` answers, so panes that
 * take their parent's background match the painted surface.
 */
#include "GalleryWindow.h"

#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/SystemColors.h"

namespace gallery {

using namespace quorvel::host;

Color GalleryWindow::backColor() const {
    return SystemColors::face();
}

void GalleryWindow::display() {
    doGraphics([this] { pen()->fillColor(Rectangle(Point(), extent()), backColor()); });
}

}  // namespace gallery
