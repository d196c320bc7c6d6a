/*
 * Wraps a Surface with a mono flag and counts live bitmaps in a process-wide atomic. release drops
 * the pixels early and unbinds any pen, after which the surface accessors throw. The destructor
 * decrements the count only for a bitmap that was not released, so each bitmap is uncounted once.
 */
#include "quorvel/host/graphics/Bitmap.h"

#include <atomic>

#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/graphics/Pen.h"

namespace quorvel::host {

namespace {
std::atomic<int> s_liveCount{0};
}  // namespace

Bitmap::Bitmap(Surface surface, bool mono) : m_surface(std::move(surface)), m_mono(mono) {
    ++s_liveCount;
}

Bitmap::~Bitmap() {
    if (!m_released) --s_liveCount;
}

std::shared_ptr<Bitmap> Bitmap::screenExtent(Point extent) {
    if (extent.x < 0 || extent.y < 0)
        throw HostError("Negative bitmap extent " + extent.printString());
    return fromSurface(Surface(extent.x, extent.y));
}

std::shared_ptr<Bitmap> Bitmap::fromSurface(Surface surface, bool mono) {
    return std::shared_ptr<Bitmap>(new Bitmap(std::move(surface), mono));
}

std::shared_ptr<Bitmap> Bitmap::fromPng(const std::string& path) {
    return fromSurface(Surface::readPng(path));
}

Point Bitmap::extent() const {
    return surface().extent();
}

const Surface& Bitmap::surface() const {
    if (m_released) throw HostError("Bitmap has been released");
    return m_surface;
}

Surface& Bitmap::surface() {
    if (m_released) throw HostError("Bitmap has been released");
    return m_surface;
}

// The pen is made on first use and bound to the whole surface. Calling surface() first makes this
// throw after release.
std::shared_ptr<Pen> Bitmap::pen() {
    Surface& pixels = surface();
    if (!m_pen) {
        m_pen = Pen::forDCMedium(nullptr, shared_from_this());
        m_pen->bind(&pixels, pixels.bounds());
    }
    return m_pen;
}

void Bitmap::displayAtWith(Point at, Pen& pen) const {
    pen.copyBitmapFromAt(*this, boundingBox(), at);
}

void Bitmap::release() {
    if (m_released) return;
    m_released = true;
    // The pixels are dropped now, even while other shared owners keep the Bitmap object alive.
    m_surface = Surface();
    if (m_pen) m_pen->unbind();
    --s_liveCount;
}

int Bitmap::liveCount() {
    return s_liveCount;
}

}  // namespace quorvel::host
