#pragma once

#include <memory>
#include <string>
#include <vector>

#include "quorvel/host/objects/Color.h"
#include "quorvel/host/objects/Object.h"
#include "quorvel/host/objects/Point.h"
#include "quorvel/host/objects/Rectangle.h"
#include "quorvel/host/graphics/Region.h"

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
inline constexpr int PATCOPY = 0x00F00021;
inline constexpr int PATINVERT = 0x005A0049;
inline constexpr int DSTINVERT = 0x00550009;
inline constexpr int BLACKNESS = 0x00000042;
inline constexpr int WHITENESS = 0x00FF0062;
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
inline constexpr int DT_NOCLIP = 0x100;
inline constexpr int DT_HIDEPREFIX = 0x100000;
// DrawEdge's border kinds, edges and flags.
inline constexpr int BDR_RAISEDOUTER = 1;
inline constexpr int BDR_SUNKENOUTER = 2;
inline constexpr int BDR_RAISEDINNER = 4;
inline constexpr int BDR_SUNKENINNER = 8;
inline constexpr int EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
inline constexpr int EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
inline constexpr int EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
inline constexpr int EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;
inline constexpr int BF_LEFT = 1;
inline constexpr int BF_TOP = 2;
inline constexpr int BF_RIGHT = 4;
inline constexpr int BF_BOTTOM = 8;
inline constexpr int BF_RECT = 0xF;
inline constexpr int BF_MIDDLE = 0x800;
inline constexpr int BF_SOFT = 0x1000;
inline constexpr int BF_ADJUST = 0x2000;
inline constexpr int BF_FLAT = 0x4000;
inline constexpr int BF_MONO = 0x8000;
// GetClipBox's answers.
inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;
inline constexpr int COMPLEXREGION = 3;

// The graphics tool: draws on a surface with GDI's pixel rules. Coordinates are logical: the
// pen maps logical (0, 0) to the device point `bounds.origin + viewportOrigin`, and clips every
// pixel to the bound area and to the current clip region (both in device coordinates).
// Rectangles are right- and bottom-exclusive; a rectangle with a negative width or height
// draws nothing (the stretched bitmap copy excepted, where a negative extent mirrors).
// Device coordinates are clamped to +-2^29, far beyond any surface: far-off arguments cost no
// more than the visible pixels and cannot overflow.
//
// A pen may be unbound (a pane's pen before its window exists); every drawing operation on an
// unbound pen raises HostError "Pen is not bound to a device", and so do setClipRect:,
// clipBox and clipBoxKind. Setting colours, modes, the font, the position and the viewport
// needs no device.
//
// State of a fresh or freshly bound pen, as a fresh Win32 DC: foreground (line and text)
// black, background (brush and text background) white, background mode OPAQUE, text
// alignment TA_TOP|TA_LEFT, the font ButtonFont, viewport origin (0, 0), position (0, 0),
// rectangle (0, 0) with the bound area's extent.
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
    // visible part or its paint region). Resets the pen's state as above. Binding costs a
    // copy of `visible` and nothing per pixel; the surface must outlive the binding. A null
    // surface unbinds.
    void bind(Surface* surface, const Rectangle& bounds);
    void bind(Surface* surface, const Rectangle& bounds, const Region& visible);
    void unbind();
    bool isBound() const { return m_surface != nullptr; }
    Surface* surface() const { return m_surface; }
    // The bound area in device coordinates.
    Rectangle bounds() const { return m_bounds; }

    // Colours. foreColor: line and text colour; backColor: brush and text background.
    void foreColor(Color c) { m_foreColor = c; }
    Color foreColor() const { return m_foreColor; }
    void backColor(Color c) { m_backColor = c; }
    Color backColor() const { return m_backColor; }
    void font(std::shared_ptr<Font> f);
    // The font in use: ButtonFont until another is set.
    std::shared_ptr<Font> font() const;
    // Answer the old value. setBackMode: ignores a mode other than TRANSPARENT and OPAQUE and
    // answers 0, as SetBackMode fails.
    int setTextAlign(int align);
    int setBackMode(int mode);
    int textAlign() const { return m_textAlign; }
    int backMode() const { return m_backMode; }

    // The current rectangle and position used by `centerText:` and the shapes.
    void rectangle(const Rectangle& r) { m_rectangle = r; }
    Rectangle rectangle() const { return m_rectangle; }
    void place(Point p) { m_position = p; }
    Point position() const { return m_position; }

    // Viewport: answers the old origin. Drawing and clipBox move with it; the clip region,
    // kept in device coordinates, does not.
    Point setViewportOrg(Point origin);
    Point offsetViewportOrg(Point delta);
    Point viewportOrigin() const { return m_viewport; }

    // Clipping. `setClipRect:` clips to r (logical, intersected with the bound area and the
    // visible region; it replaces an earlier clip rectangle rather than narrowing it) and
    // answers a new live region; `destroyRegion:` frees it (false when the handle is not
    // live: freed twice or never made). As with GDI's SelectClipRgn and DeleteObject, freeing
    // the region leaves the pen's clip as it is; binding the pen again resets it. `clipBox` is
    // the bounding box of the drawable area in logical coordinates, as GetClipBox, and
    // (0, 0, 0, 0) when nothing may be drawn.
    RegionHandle setClipRect(const Rectangle& r);
    // Lifts the clip: the pen may draw on its whole visible area again (SelectClipRgn with
    // no region).
    void clearClip();
    // Narrows the clip to its intersection with r (logical), as IntersectClipRect, and
    // answers the clip's kind (as `clipBoxKind`). No region handle is made: the clip comes
    // back by `restoreTo:`, by `clipRegion:` or with a scope (PenStateScope, ClipScope).
    int intersectClipRect(const Rectangle& r);
    // The clip in device coordinates, to be put back exactly later; putting one back keeps
    // it within the pen's visible area.
    Region clipRegion() const { return m_clip; }
    void clipRegion(const Region& clip);
    bool destroyRegion(RegionHandle region);
    Rectangle clipBox() const;
    // GetClipBox's answer kind: 1 NULLREGION, 2 SIMPLEREGION, 3 COMPLEXREGION.
    int clipBoxKind() const;
    static int liveRegionCount();

    // The state stack. `save` keeps the whole drawing state (clip, viewport origin, colours,
    // modes, font, rectangle and position) and answers its level, 1 for the first;
    // `restoreTo:` puts back the state saved at that level and drops it and the levels above
    // (so a block that forgot to restore its own level cannot leak it), answering false and
    // changing nothing when that level is not saved (never was, or already restored).
    // Binding and unbinding empty the stack, since saved clips belong to the old device.
    // PenStateScope saves and restores around a block.
    int save();
    bool restoreTo(int level);
    int saveDepth() const { return static_cast<int>(m_saved.size()); }

    // Rectangles: fill [l,r)x[t,b); outline columns l, r-1 and rows t, b-1 in the
    // foreground; invert (NOT of the RGB bits, twice restores); GDI Rectangle with a one-pixel
    // pen (outline in the foreground, [l+1,r-1)x[t+1,b-1) in the background).
    void fillColor(const Rectangle& r, Color c);
    void fill(const Rectangle& r) { fillColor(r, m_backColor); }
    void drawRectangle(const Rectangle& r);
    void rectangleFilled(const Rectangle& r);
    void reverse(const Rectangle& r);
    // The dotted inverting focus frame: the pixels of the one-pixel frame whose device x + y
    // is even are inverted (top and bottom rows whole, left and right columns without the
    // corners); drawing it twice restores the pixels.
    void drawFocusRect(const Rectangle& r);
    // The classic 3-D border, depth 1 or 2, style "out" (raised), "in" (sunken) or
    // "outline" (etched group frame); HostError "Invalid 3D style" for another style and
    // "Invalid 3D depth" for another depth. The border lies just inside the rectangle's
    // outline: DrawEdge on r inset by 1, so that `drawRectangle: r` then `drawRect3D: r`
    // gives an outlined box whose face starts at r inset by depth + 1. The edges:
    //   depth 2: out EDGE_RAISED, in EDGE_SUNKEN, outline EDGE_ETCHED;
    //   depth 1: out BDR_RAISEDINNER, in BDR_SUNKENOUTER, outline a flat ring in 3DSHADOW.
    void drawRect3DDepthStyle(const Rectangle& r, int depth, const std::string& style);
    // DrawEdge with Win32 edge and flags bits (see EdgePainter); BF_ADJUST has no effect.
    void drawEdge(const Rectangle& r, int edge, int flags);

    // Lines in the foreground without their end point; the end point becomes the position.
    void lineFromTo(Point from, Point to);
    void moveTo(Point p) { m_position = p; }
    void lineTo(Point p);
    void setPixel(Point p, Color c);

    // Shapes around the current position with semi-axes (major, minor): the box from
    // position - (major, minor) to position + (major, minor), right and bottom exclusive.
    // The ellipse is an outline in the foreground only (its inside is left alone).
    void ellipseMinor(int major, int minor);
    // A filled pie: angles.x = start angle in degrees (0 = 3 o'clock, counter-clockwise on
    // screen), angles.y = sweep in degrees (negative sweeps clockwise; a sweep of 360 or more
    // is the whole ellipse and a sweep of 0 draws nothing). Outline (arc and both radii) in
    // the foreground, inside in the background.
    void pieFilledMinorAngles(int major, int minor, Point angles);

    // Text. `displayText:at:` draws the text at the point under the text alignment and
    // background mode (OPAQUE fills the text's cell box with the background colour);
    // `winDrawText:at:` does the same with '&' mnemonics (the character after the last
    // marker underlined one pixel below the baseline, "&&" an ampersand);
    // `winDrawText:in:format:` is DrawText (see TextBox): it clips to r unless DT_NOCLIP,
    // ignores the text alignment and answers the text height; with DT_CALCRECT it draws
    // nothing, and `textRectInFormat` answers the rectangle DT_CALCRECT computes.
    // `centerText:` centres the text's cell box on the current position.
    void displayTextAt(const std::string& text, Point at);
    void winDrawTextAt(const std::string& text, Point at);
    int winDrawTextInFormat(const std::string& text, const Rectangle& r, int format);
    Rectangle textRectInFormat(const std::string& text, const Rectangle& r, int format) const;
    void centerText(const std::string& text);

    // Bitmaps. The part `from` of the bitmap goes to `at` (top-left) with a raster operation,
    // or scaled into `to` (nearest neighbour; negative extents mirror). A mono bitmap's 0
    // (dark) pixels take the foreground colour and its 1 (light) pixels the background
    // colour; the background colour is also the pattern of raster operations that use one.
    // HostError "Bitmap has been released" for a released bitmap.
    void copyBitmapFromAt(const Bitmap& bitmap, const Rectangle& from, Point at);
    void copyBitmapFromAtRule(const Bitmap& bitmap, const Rectangle& from, Point at, int rop);
    void copyBitmapFromTo(const Bitmap& bitmap, const Rectangle& from, const Rectangle& to);

private:
    // The device primitives of a bound pen.
    friend class PenRaster;
    void requireBound() const;
    void resetState();
    Rectangle ellipseBox(int major, int minor) const;
    Point alignedTextOrigin(int width, Point at) const;
    void drawTextLine(const std::u32string& text, int underline, Point at, bool aligned);

    // What `save` keeps.
    struct SavedState {
        Region clip;
        Point viewport;
        Color foreColor;
        Color backColor;
        int textAlign;
        int backMode;
        std::shared_ptr<Font> font;
        Rectangle rectangle;
        Point position;
    };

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
    mutable std::shared_ptr<Font> m_font;   // resolved to ButtonFont on first use
    Rectangle m_rectangle;
    Point m_position;
    std::vector<SavedState> m_saved;
};

}  // namespace quorvel::host
