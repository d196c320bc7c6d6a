#pragma once

#include <memory>
#include <string>

#include "quorvel/host/objects/Object.h"
#include "quorvel/host/objects/Point.h"
#include "quorvel/host/objects/Rectangle.h"
#include "quorvel/host/graphics/Surface.h"

namespace quorvel::host {

class Pen;

// An off-screen picture: a surface with an extent, a mono flag and its own graphics tool.
// Live bitmaps are counted (`liveCount`) from creation until `release` or destruction, so
// tests can check that a pane gives back every bitmap it takes. Using a released bitmap
// raises HostError "Bitmap has been released".
class Bitmap : public Object {
public:
    // `screenExtent:`: a colour bitmap of the extent, filled white. HostError for a negative
    // extent.
    static std::shared_ptr<Bitmap> screenExtent(Point extent);
    static std::shared_ptr<Bitmap> fromSurface(Surface surface, bool mono = false);
    static std::shared_ptr<Bitmap> fromPng(const std::string& path);

    ~Bitmap() override;
    std::string className() const override { return "Bitmap"; }

    Point extent() const;
    int width() const { return extent().x; }
    int height() const { return extent().y; }
    // (0, 0) with the bitmap's extent.
    Rectangle boundingBox() const { return {Point(), extent()}; }
    bool isMono() const { return m_mono; }

    // The bitmap's own graphics tool, bound to its surface.
    std::shared_ptr<Pen> pen();
    // Copies the whole bitmap with its top-left corner at `at` through `pen` (SRCCOPY).
    void displayAtWith(Point at, Pen& pen) const;
    // Frees the pixels; a second release does nothing.
    void release();
    bool isReleased() const { return m_released; }
    // The picture if it can still be drawn, else nullptr: panes that show an application's
    // picture treat one the application has released as no picture at all.
    static std::shared_ptr<Bitmap> drawable(const std::shared_ptr<Bitmap>& picture) {
        return picture && !picture->isReleased() ? picture : nullptr;
    }

    const Surface& surface() const;
    Surface& surface();

    static int liveCount();

private:
    Bitmap(Surface surface, bool mono);
    Surface m_surface;
    bool m_mono = false;
    bool m_released = false;
    std::shared_ptr<Pen> m_pen;
};

}  // namespace quorvel::host
