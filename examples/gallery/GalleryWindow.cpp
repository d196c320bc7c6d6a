#include "GalleryWindow.h"

#include "quorvel/host/Pen.h"
#include "quorvel/host/SystemColors.h"

namespace gallery {

using namespace quorvel::host;

void GalleryWindow::display() {
    doGraphics([this] { pen()->fillColor(Rectangle(Point(), extent()), SystemColors::face()); });
}

}  // namespace gallery
