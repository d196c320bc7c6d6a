#include "GalleryWindow.h"

#include "quorvel/host/Pen.h"
#include "quorvel/host/SystemColors.h"

namespace gallery {

using namespace quorvel::host;

Color GalleryWindow::backColor() const {
    return SystemColors::face();
}

void GalleryWindow::display() {
    doGraphics([this] { pen()->fillColor(Rectangle(Point(), extent()), backColor()); });
}

}  // namespace gallery
