/*
 * Keeps each window's update region and erase flag in its NativeWindow record, and drives
 * WM_NCPAINT, WM_ERASEBKGND and WM_PAINT from them. Invalidation clips the region to the client,
 * unites it into the record, and passes it on to visible children unless the window has
 * WS_CLIPCHILDREN. The pump uses nextWindowToPaint and paintNow to find and paint the next window.
 * beginPaint erases and validates, and endPaint releases the context. scrollWindow moves the
 * visible pixels and the pending update together, then invalidates what is left uncovered.
 */
#include "quorvel/host/windows/PaintCycle.h"

#include "quorvel/host/graphics/Surface.h"
#include "quorvel/host/windows/NativeWindow.h"
#include "quorvel/host/windows/NonClientFrame.h"
#include "quorvel/host/windows/WindowSystem.h"

namespace quorvel::host {

bool PaintCycle::invalidateRect(WindowHandle h, const std::optional<Rectangle>& r, bool erase) {
    NativeWindow* n = m_system.recordOrFail(h);
    if (!n) return false;
    // A missing rectangle stands for the whole client area.
    return invalidateRegion(h, Region(r ? *r : m_system.clientRect(h)), erase);
}

bool PaintCycle::invalidateRegion(WindowHandle h, const Region& region, bool erase) {
    NativeWindow* n = m_system.recordOrFail(h);
    if (!n) return false;
    Region area = region;
    area.intersect(m_system.clientRect(h));
    // An area wholly outside the client still answers true but changes nothing: neither the erase
    // flag nor the children are touched.
    if (area.isEmpty()) return true;
    n->update.unite(area);
    // Erase is sticky: a later invalidation without erase does not clear a pending request.
    n->erase = n->erase || erase;
    if (!(n->style & WS_CLIPCHILDREN)) invalidateChildren(*n, area, erase);
    return true;
}

void PaintCycle::invalidateChildren(const NativeWindow& n, const Region& region, bool erase) {
    for (WindowHandle c : n.children) {
        NativeWindow* child = m_system.record(c);
        // Hidden children are skipped. The region is compared directly with child->rect, so the
        // two are taken to be in the same parent client coordinates.
        if (!(child->style & WS_VISIBLE)) continue;
        Region part = region;
        part.intersect(child->rect);
        if (part.isEmpty()) continue;
        // The frame lies outside the client: it is drawn again when anything of it is hit.
        Point clientOrigin = child->rect.origin + NonClientFrame::insets(*child).origin;
        Region clientPart = part;
        clientPart.intersect(
            Rectangle::originExtent(clientOrigin, m_system.clientRect(c).extent()));
        // Any part of the hit area that lies outside the child's client must have touched its
        // frame.
        if (!part.sameArea(clientPart)) child->frameDirty = true;
        // Shifting into the child's client coordinates lets invalidateRegion clip again and carry
        // on down to the grandchildren.
        clientPart.offset(-clientOrigin);
        invalidateRegion(c, clientPart, erase);
    }
}

bool PaintCycle::validateRect(WindowHandle h, const std::optional<Rectangle>& r) {
    NativeWindow* n = m_system.recordOrFail(h);
    if (!n) return false;
    if (r) n->update.subtract(*r);
    else n->update.clear();
    // The erase request is dropped only when nothing is left to paint.
    if (n->update.isEmpty()) n->erase = false;
    return true;
}

Region PaintCycle::updateRegion(WindowHandle h) const {
    NativeWindow* n = m_system.recordOrFail(h);
    return n ? n->update : Region();
}

bool PaintCycle::needsErase(WindowHandle h) const {
    NativeWindow* n = m_system.recordOrFail(h);
    return n && n->erase;
}

WindowHandle PaintCycle::nextWindowToPaint() const {
    // Depth first, parents before children.
    std::vector<WindowHandle> top = m_system.topLevelWindows();
    // The list is reversed onto the stack so the first top-level window is popped first; children
    // are pushed the same way.
    std::vector<WindowHandle> stack(top.rbegin(), top.rend());
    while (!stack.empty()) {
        WindowHandle h = stack.back();
        stack.pop_back();
        NativeWindow* n = m_system.record(h);
        if (!(n->style & WS_VISIBLE)) continue;
        if (!n->update.isEmpty() || n->frameDirty) return h;
        // A window that needs painting is answered before its children are visited, and a hidden
        // window's whole subtree is skipped.
        stack.insert(stack.end(), n->children.rbegin(), n->children.rend());
    }
    return NullHandle;
}

bool PaintCycle::paintNow(WindowHandle h) {
    NativeWindow* n = m_system.recordOrFail(h);
    if (!n || !m_system.isWindowVisible(h)) return false;
    m_system.drawing(h, m_system.windowDeviceRect(h));
    if (n->frameDirty) {
        // The flag is cleared before sending, so a WM_NCPAINT handler that marks the frame dirty
        // again is seen on a later pass.
        n->frameDirty = false;
        m_system.messages().sendMessage(h, WM_NCPAINT, 1, 0);
    }
    // The record is looked up again because the handler may have destroyed the window.
    if (!(n = m_system.record(h)) || n->update.isEmpty()) return true;
    Region before = n->update;
    m_system.messages().sendMessage(h, WM_PAINT, 0, 0);
    // A handler that never validated would be asked again and again: its region is
    // validated here, so the pump cannot spin on it.
    if ((n = m_system.record(h)) && n->update.sameArea(before)) validateRect(h, std::nullopt);
    return true;
}

bool PaintCycle::updateWindow(WindowHandle h) {
    if (!m_system.recordOrFail(h)) return false;
    std::vector<WindowHandle> order{h};
    // order grows while it is walked, giving breadth-first order (h, then its children, then
    // theirs); each child list is read after its parent has painted.
    for (std::size_t i = 0; i < order.size(); ++i) {
        paintNow(order[i]);
        std::vector<WindowHandle> kids = m_system.children(order[i]);
        order.insert(order.end(), kids.begin(), kids.end());
    }
    return true;
}

PaintStruct PaintCycle::beginPaint(WindowHandle h, Pen* pen) {
    PaintStruct paint;
    NativeWindow* n = m_system.recordOrFail(h);
    if (!n) return paint;
    Region region = n->update;
    // The update region can reach past the client, so it is clipped before the context is opened
    // and rcPaint is taken.
    region.intersect(m_system.clientRect(h));
    paint.rcPaint = region.boundingBox();
    paint.hdc = m_system.openDeviceContext(h, pen, region);
    if (n->erase) {
        n->erase = false;
        // A handler that answers 0 has left the background unerased, so the caller is told to
        // erase it.
        paint.erase = m_system.messages().sendMessage(h, WM_ERASEBKGND, paint.hdc, 0) == 0;
    }
    // This runs after WM_ERASEBKGND and clears the whole region, so paintNow sees a changed region
    // and does not validate again.
    validateRect(h, std::nullopt);
    return paint;
}

void PaintCycle::endPaint(WindowHandle h, const PaintStruct& paint) {
    // A beginPaint that failed leaves hdc at 0, so there is nothing to release.
    if (paint.hdc != 0) m_system.contexts().release(h, paint.hdc);
}

int PaintCycle::scrollWindow(WindowHandle h, int dx, int dy, const std::optional<Rectangle>& rect,
                               const std::optional<Rectangle>& clip) {
    NativeWindow* n = m_system.recordOrFail(h);
    if (!n) return 0;
    Rectangle client = m_system.clientRect(h);
    Rectangle scrolled = rect ? rect->intersect(client) : client;
    Rectangle kept = clip ? clip->intersect(client) : client;
    // Pixels are taken only from the scrolled rectangle cut to the clip, both within the client.
    Rectangle area = scrolled.intersect(kept);
    Point d(dx, dy);
    Point origin = m_system.clientDeviceRect(h).origin;

    // Only the pixels on view move, and only to places on view inside the clip.
    Region visible = m_system.visibleRegion(h);
    visible.offset(-origin);
    Region sources(area);
    sources.intersect(visible);
    Region targets = sources;
    // For example, with a fully visible 100x100 client, scrolling by dy -10 moves the sources to
    // (0, -10, 100, 90). Clipping leaves (0, 0, 100, 90), and the strip (0, 90, 100, 100) is
    // invalidated below.
    targets.offset(d);
    targets.intersect(kept);
    targets.intersect(visible);

    if (Surface* s = m_system.surface(h); s && !targets.isEmpty()) {
        Region deviceTargets = targets;
        // The surface works in device coordinates, so the targets are shifted by the client's
        // device origin.
        deviceTargets.offset(origin);
        s->moveWithin(deviceTargets, d);
    }

    // A pending update inside the area moves with the pixels.
    Region pendingInside = n->update;
    pendingInside.intersect(area);
    // The pending part inside the area is removed, shifted by d and kept only within the clip;
    // pending parts outside the area stay where they were.
    n->update.subtract(area);
    pendingInside.offset(d);
    pendingInside.intersect(kept);
    n->update.unite(pendingInside);
    if (n->update.isEmpty()) n->erase = false;

    // Children move only when the whole client scrolls, and only their rectangles are shifted
    // here.
    if (!rect) {
        for (WindowHandle c : n->children) {
            NativeWindow* child = m_system.record(c);
            child->rect = child->rect.moveBy(d);
        }
    }
    Region uncovered(area);
    uncovered.subtract(targets);
    // The uncovered area also holds source pixels that were hidden and so could not be moved; they
    // are repainted with erase.
    invalidateRegion(h, uncovered, true);
    return 1;
}

}  // namespace quorvel::host
