#pragma once

#include <memory>
#include <string>

#include "quorvel/host/Color.h"
#include "quorvel/host/Object.h"
#include "quorvel/host/Point.h"
#include "quorvel/host/Rectangle.h"
#include "quorvel/host/Region.h"

namespace quorvel::host {

class Bitmap;
class Font;
class Surface;

// Handle of a clip region handed out by `setClipRect:`; 0 is never a live handle.
using RegionHandle = int;

// Raster operations and modes with their Win32 values.
inline constexpr int SRCCOPY = 0x00CC0020;
inline constexpr int SRCAND = 0x008800C6;
inline constexpr int SRCPAINT = 0x00EE0086;
inline constexpr int SRCINVERT = 0x00660046;
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;
inline constexpr int TA_LEFT = 0;
inline constexpr int TA_TOP = 0;
inline constexpr int TA_RIGHT = 2;
inline constexpr int TA_CENTER = 6;
inline constexpr int TA_BOTTOM = 8;
inline constexpr int TA_BASELINE = 24;
inline constexpr int DT_LEFT = 0;
inline constexpr int DT_CENTER = 1;
inline constexpr int DT_RIGHT = 2;
inline constexpr int DT_VCENTER = 4;
inline constexpr int DT_BOTTOM = 8;
inline constexpr int DT_WORDBREAK = 0x10;
inline constexpr int DT_SINGLELINE = 0x20;
inline constexpr int DT_CALCRECT = 0x400;
inline constexpr int DT_NOPREFIX = 0x800;
inline constexpr int DT_HIDEPREFIX = 0x100000;

// The graphics tool: draws on a surface with GDI's pixel rules. Coordinates are logical: the
// pen maps logical (0, 0) to the device point `deviceOrigin + viewportOrigin`, and clips every
// pixel to the bound area and to the current clip region (both in device coordinates).
//
// A pen may be unbound (a pane's pen before its window exists); every drawing operation on an
// unbound pen raises HostError "Pen is not bound to a device".
//
// State of a fresh or freshly bound pen, as a fresh Win32 DC: foreground (line and text)
// black, background (brush and text background) white, background mode OPAQUE, text
// alignment TA_TOP|TA_LEFT, the font ButtonFont, viewport origin (0, 0), position (0, 0).
class Pen : public Object {
public:
    Pen();
    ~Pen() override;
    std::string className() const override { return "Pen"; }

    // `forDC:medium:`: a pen with no device yet, kept for a medium (a pane or a bitmap).
    static std::shared_ptr<Pen> forDCMedium(std::nullptr_t, std::shared_ptr<Object> medium);
    std::shared_ptr<Object> medium() const { return m_medium.lock(); }

    // Binds the pen to `surface`: logical (0, 0) is device point bounds.origin, drawing is
    // limited to `bounds` and, when given, to `visible` (device coordinates; a window's
    // visible part or its paint region). Resets the pen's state as above.
    void bind(Surface* surface, const Rectangle& bounds);
    void bind(Surface* surface, const Rectangle& bounds, const Region& visible);
    void unbind();
    bool isBound() const { return m_surface != nullptr; }
    Surface* surface() const { return m_surface; }

    // Colours. foreColor: line and text colour; backColor: brush and text background.
    void foreColor(Color c) { m_foreColor = c; }
    Color foreColor() const { return m_foreColor; }
    void backColor(Color c) { m_backColor = c; }
    Color backColor() const { return m_backColor; }
    void font(std::shared_ptr<Font> f);
    std::shared_ptr<Font> font() const;
    // Answer the old value.
    int setTextAlign(int align);
    int setBackMode(int mode);
    int textAlign() const { return m_textAlign; }
    int backMode() const { return m_backMode; }

    // The current rectangle and position used by `centerText:` and the shapes.
    void rectangle(const Rectangle& r) { m_rectangle = r; }
    Rectangle rectangle() const { return m_rectangle; }
    void place(Point p) { m_position = p; }
    Point position() const { return m_position; }

    // Viewport: answers the old origin.
    Point setViewportOrg(Point origin);
    Point offsetViewportOrg(Point delta);
    Point viewportOrigin() const { return m_viewport; }

    // Clipping. `setClipRect:` clips to r (logical, intersected with the bound area) and
    // answers a new live region; `destroyRegion:` frees it (false when the handle is not
    // live: freed twice or never made). `clipBox` is the bounding box of the drawable area in
    // logical coordinates, as GetClipBox.
    RegionHandle setClipRect(const Rectangle& r);
    bool destroyRegion(RegionHandle region);
    Rectangle clipBox() const;
    // GetClipBox's answer kind: 1 NULLREGION, 2 SIMPLEREGION, 3 COMPLEXREGION.
    int clipBoxKind() const;
    static int liveRegionCount();

    // Rectangles: fill [l,r)x[t,b); outline columns l, r-1 and rows t, b-1 in the
    // foreground; invert; GDI Rectangle (outline in foreground, inside in background).
    void fillColor(const Rectangle& r, Color c);
    void fill(const Rectangle& r) { fillColor(r, m_backColor); }
    void drawRectangle(const Rectangle& r);
    void rectangleFilled(const Rectangle& r);
    void reverse(const Rectangle& r);
    // The dotted inverting focus frame; drawing it twice restores the pixels.
    void drawFocusRect(const Rectangle& r);
    // The classic 3-D border, depth 1 or 2, style "out" (raised), "in" (sunken) or
    // "outline" (etched group frame); HostError "Invalid 3D style" for another style.
    void drawRect3DDepthStyle(const Rectangle& r, int depth, const std::string& style);
    // DrawEdge with Win32 edge and flag bits.
    void drawEdge(const Rectangle& r, int edge, int flags);

    // Lines without their end point; the end point becomes the position.
    void lineFromTo(Point from, Point to);
    void moveTo(Point p) { m_position = p; }
    void lineTo(Point p);
    void setPixel(Point p, Color c);

    // Shapes around the current position with semi-axes (major, minor).
    void ellipseMinor(int major, int minor);
    // A filled pie: angles.x = start angle in degrees (0 = 3 o'clock, counter-clockwise),
    // angles.y = sweep in degrees (negative sweeps clockwise).
    void pieFilledMinorAngles(int major, int minor, Point angles);

    // Text. `displayText:at:` draws the text at the point under the text alignment and
    // background mode; `winDrawText:at:` does the same with '&' mnemonics (the next
    // character underlined, "&&" an ampersand); `winDrawText:in:format:` is DrawText and
    // answers the text height; `centerText:` centres the text on the current position.
    void displayTextAt(const std::string& text, Point at);
    void winDrawTextAt(const std::string& text, Point at);
    int winDrawTextInFormat(const std::string& text, const Rectangle& r, int format);
    void centerText(const std::string& text);

    // Bitmaps. The part `from` of the bitmap goes to `at` (top-left) with a raster operation,
    // or scaled into `to` (negative extents mirror).
    void copyBitmapFromAt(const Bitmap& bitmap, const Rectangle& from, Point at);
    void copyBitmapFromAtRule(const Bitmap& bitmap, const Rectangle& from, Point at, int rop);
    void copyBitmapFromTo(const Bitmap& bitmap, const Rectangle& from, const Rectangle& to);

private:
    // Private drawing state is kept in the implementation file's helpers.
    friend class PenRaster;
    void requireBound() const;

    std::weak_ptr<Object> m_medium;
    Surface* m_surface = nullptr;
    Rectangle m_bounds;          // device area the pen may touch
    Region m_visible;            // device pixels the pen may touch (within m_bounds)
    Region m_clip;               // m_visible narrowed by setClipRect:
    Point m_viewport;            // logical-to-device offset added to m_bounds.origin
    Color m_foreColor = 0;
    Color m_backColor = rgb(255, 255, 255);
    int m_textAlign = 0;
    int m_backMode = OPAQUE;
    std::shared_ptr<Font> m_font;
    Rectangle m_rectangle;
    Point m_position;
};

}  // namespace quorvel::host
