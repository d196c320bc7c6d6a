/*
 * Turns a device-context handle into its pen through the current window system's context table and
 * forwards the GDI call to that pen; an unknown handle answers ERROR (0) or the origin (0, 0).
 */
#include "quorvel/host/interface/GDILibrary.h"

#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/windows/WindowSystem.h"

namespace quorvel::host {

int GDILibrary::getClipBox(int hdc, Rectangle& box) {
    Pen* pen = WindowSystem::current().contexts().penOf(hdc);
    if (!pen) return 0;
    return getClipBox(*pen, box);
}

int GDILibrary::getClipBox(const Pen& pen, Rectangle& box) {
    // An unbound pen answers ERROR and leaves box as it was.
    if (!pen.isBound()) return 0;
    box = pen.clipBox();
    return pen.clipBoxKind();
}

Point GDILibrary::offsetViewportOrgXY(int hdc, int x, int y) {
    Pen* pen = WindowSystem::current().contexts().penOf(hdc);
    return pen ? offsetViewportOrgXY(*pen, x, y) : Point();
}

Point GDILibrary::offsetViewportOrgXY(Pen& pen, int x, int y) {
    return pen.offsetViewportOrg({x, y});
}

Point GDILibrary::setViewportOrgXY(int hdc, int x, int y) {
    Pen* pen = WindowSystem::current().contexts().penOf(hdc);
    // There is no pen overload for this call, so the handle is resolved here.
    return pen ? pen->setViewportOrg({x, y}) : Point();
}

}  // namespace quorvel::host
