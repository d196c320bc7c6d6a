/*
 * Implements the pen's state handling and its drawing operations. The drawing methods build a
 * PenRaster over the pen, map their logical arguments to device coordinates with toDevice, and
 * pass them to raster primitives or to a painter (EdgePainter, EllipseRasterizer, TextPainter,
 * BitmapCopier). Binding sets the surface, the bound area and the visible region, then resetState
 * puts back the defaults. The clip starts as m_visible and is kept within it by every setter. save
 * pushes a copy of the drawing state onto m_saved, and restoreTo pops back to a level.
 */
#include "quorvel/host/graphics/Pen.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/graphics/BitmapCopier.h"
#include "quorvel/host/graphics/EdgePainter.h"
#include "quorvel/host/graphics/EllipseRasterizer.h"
#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/graphics/PenRaster.h"
#include "quorvel/host/graphics/RegionTable.h"
#include "quorvel/host/graphics/Surface.h"
#include "quorvel/host/graphics/TextBox.h"
#include "quorvel/host/graphics/TextPainter.h"

namespace quorvel::host {

namespace {
// TA_CENTER (6) also holds the bit of TA_RIGHT (2), so masking with it extracts the horizontal
// choice; TA_BASELINE (24) likewise holds TA_BOTTOM (8) for the vertical one.
constexpr int HorizontalAlignBits = TA_CENTER;            // TA_LEFT 0, TA_RIGHT 2, TA_CENTER 6
constexpr int VerticalAlignBits = TA_BASELINE;            // TA_TOP 0, TA_BOTTOM 8, TA_BASELINE 24

// Narrows a pen's clip for the length of one operation and puts the old clip back after it.
class ClipNarrowing {
public:
    // The clip is copied before it is narrowed, and the destructor moves the copy back, so the
    // clip returns even when drawing throws.
    ClipNarrowing(Region& clip, const Rectangle& device) : m_clip(clip), m_saved(clip) {
        m_clip.intersect(device);
    }
    ~ClipNarrowing() { m_clip = std::move(m_saved); }
    ClipNarrowing(const ClipNarrowing&) = delete;
    ClipNarrowing& operator=(const ClipNarrowing&) = delete;

private:
    Region& m_clip;
    Region m_saved;
};

// The edge and flags of DrawEdge that draw a 3-D border of a depth and style.
std::pair<int, int> edgeOf3DStyle(int depth, const std::string& style) {
    // The style is checked before the depth, so a call with both wrong reports the style.
    bool raised = style == "out";
    bool sunken = style == "in";
    if (!raised && !sunken && style != "outline") throw HostError("Invalid 3D style");
    if (depth == 2) return {raised ? EDGE_RAISED : sunken ? EDGE_SUNKEN : EDGE_ETCHED, BF_RECT};
    if (depth == 1) {
        if (raised) return {BDR_RAISEDINNER, BF_RECT};
        if (sunken) return {BDR_SUNKENOUTER, BF_RECT};
        // Depth 1 "outline" is a flat sunken outer ring rather than an etched pair.
        return {BDR_SUNKENOUTER, BF_RECT | BF_FLAT};
    }
    throw HostError("Invalid 3D depth");
}
}  // namespace

Pen::Pen() = default;
Pen::~Pen() = default;

// The first argument only fills the selector's first slot and is not used. The medium is held by a
// weak pointer, so the pen does not keep its pane or bitmap alive.
std::shared_ptr<Pen> Pen::forDCMedium(std::nullptr_t, std::shared_ptr<Object> medium) {
    auto pen = std::make_shared<Pen>();
    pen->m_medium = medium;
    return pen;
}

void Pen::bind(Surface* surface, const Rectangle& bounds) {
    // A null surface unbinds instead of binding, and answers nothing.
    if (surface == nullptr) return unbind();
    m_surface = surface;
    m_bounds = bounds;
    // Without a visible region, the pen may touch the bound area as far as it lies on the surface.
    m_visible = Region(bounds.intersect(surface->bounds()));
    m_clip = m_visible;
    // resetState runs after m_bounds is set, because it sizes m_rectangle from the new bound area.
    resetState();
}

void Pen::bind(Surface* surface, const Rectangle& bounds, const Region& visible) {
    if (surface == nullptr) return unbind();
    m_surface = surface;
    m_bounds = bounds;
    m_visible = visible;
    // The visible region is narrowed to the bound area on the surface, so a visible region
    // reaching past either is cut to it.
    m_visible.intersect(bounds.intersect(surface->bounds()));
    m_clip = m_visible;
    resetState();
}

void Pen::unbind() {
    m_surface = nullptr;
    m_bounds = {};
    m_visible.clear();
    m_clip.clear();
    // With m_bounds cleared first, the reset rectangle has zero extent.
    resetState();
}

void Pen::resetState() {
    m_saved.clear();
    m_viewport = {};
    m_foreColor = 0;
    m_backColor = rgb(255, 255, 255);
    m_textAlign = TA_LEFT | TA_TOP;
    m_backMode = OPAQUE;
    m_font.reset();
    m_rectangle = Rectangle(Point(), m_bounds.extent());
    m_position = {};
}

void Pen::requireBound() const {
    if (m_surface == nullptr) throw HostError("Pen is not bound to a device");
}

void Pen::font(std::shared_ptr<Font> f) {
    m_font = std::move(f);
}

std::shared_ptr<Font> Pen::font() const {
    // The font is resolved on first use, so setting up a pen loads no font; a missing font file
    // throws here, at the first text operation.
    if (!m_font) m_font = Font::fromFont("ButtonFont");
    return m_font;
}

int Pen::setTextAlign(int align) {
    // Any value is accepted and the old one answered; the bits are read only when text is drawn.
    return std::exchange(m_textAlign, align);
}

int Pen::setBackMode(int mode) {
    // An invalid mode leaves the current mode unchanged.
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return std::exchange(m_backMode, mode);
}

Point Pen::setViewportOrg(Point origin) {
    return std::exchange(m_viewport, origin);
}

Point Pen::offsetViewportOrg(Point delta) {
    return setViewportOrg(m_viewport + delta);
}

RegionHandle Pen::setClipRect(const Rectangle& r) {
    PenRaster raster(*this);
    // Starting from m_visible makes a second call replace the earlier clip rectangle rather than
    // narrow it.
    m_clip = m_visible;
    m_clip.intersect(raster.toDevice(r));
    return RegionTable::add(m_clip);
}

void Pen::clearClip() {
    m_clip = m_visible;
}

int Pen::intersectClipRect(const Rectangle& r) {
    PenRaster raster(*this);
    m_clip.intersect(raster.toDevice(r));
    return m_clip.complexity();
}

void Pen::clipRegion(const Region& clip) {
    // Intersecting with m_visible keeps a region saved before a rebind from reaching past the new
    // visible area.
    m_clip = clip;
    m_clip.intersect(m_visible);
}

int Pen::save() {
    // m_font is saved as it stands, possibly still null, so restoring that level brings back the
    // lazy ButtonFont default.
    m_saved.push_back({m_clip, m_viewport, m_foreColor, m_backColor, m_textAlign, m_backMode,
                       m_font, m_rectangle, m_position});
    // Example: the first save answers 1 and the next 2; restoreTo: 1 then puts back the first
    // state and leaves the stack empty.
    return saveDepth();
}

bool Pen::restoreTo(int level) {
    // Rejects 0, negative levels and levels above the stack, changing nothing.
    if (level < 1 || level > saveDepth()) return false;
    SavedState& state = m_saved[static_cast<std::size_t>(level - 1)];
    // Fields are moved out because the resize below drops this entry anyway.
    m_clip = std::move(state.clip);
    m_viewport = state.viewport;
    m_foreColor = state.foreColor;
    m_backColor = state.backColor;
    m_textAlign = state.textAlign;
    m_backMode = state.backMode;
    m_font = std::move(state.font);
    m_rectangle = state.rectangle;
    m_position = state.position;
    m_saved.resize(static_cast<std::size_t>(level - 1));
    return true;
}

bool Pen::destroyRegion(RegionHandle region) {
    return RegionTable::remove(region);
}

Rectangle Pen::clipBox() const {
    requireBound();
    // An empty clip answers (0, 0, 0, 0) rather than the bounding box of nothing.
    if (m_clip.isEmpty()) return {};
    // Moving by minus the device point of logical (0, 0) turns the device box into logical
    // coordinates. Example: bounds origin (10, 20) and viewport (5, 0) make that point (15, 20),
    // so device box (20, 20, 40, 30) answers (5, 0, 25, 10).
    return m_clip.boundingBox().moveBy(-PenRaster(*this).toDevice(Point()));
}

int Pen::clipBoxKind() const {
    requireBound();
    return m_clip.complexity();
}

int Pen::liveRegionCount() {
    return RegionTable::liveCount();
}

void Pen::fillColor(const Rectangle& r, Color c) {
    PenRaster raster(*this);
    raster.fill(raster.toDevice(r), c);
}

void Pen::drawRectangle(const Rectangle& r) {
    PenRaster raster(*this);
    raster.frame(raster.toDevice(r), m_foreColor);
}

void Pen::rectangleFilled(const Rectangle& r) {
    PenRaster raster(*this);
    Rectangle device = raster.toDevice(r);
    raster.frame(device, m_foreColor);
    // The inside is the frame inset by 1; a rectangle 2 or fewer pixels wide or high gets no
    // background fill.
    raster.fill(device.insetBy(1), m_backColor);
}

void Pen::reverse(const Rectangle& r) {
    PenRaster raster(*this);
    raster.invert(raster.toDevice(r));
}

void Pen::drawFocusRect(const Rectangle& r) {
    PenRaster raster(*this);
    Rectangle d = raster.toDevice(r);
    // Nothing is inverted for an empty device rectangle.
    if (d.isEmpty()) return;
    // The four pieces of the frame, each inverted on its own as GDI does: the left and right
    // pieces leave out the corner rows, and coinciding pieces (a frame one pixel high or wide)
    // cancel out.
    raster.invertChecked({d.left(), d.top(), d.right(), d.top() + 1});
    // Example: for d = (0, 0, 4, 3) the side pieces are just row 1 of columns 0 and 3. For d = (0,
    // 0, 4, 1) the top and bottom rows coincide, and the side pieces run from row 1 to row 0 and
    // are empty.
    raster.invertChecked({d.left(), d.top() + 1, d.left() + 1, d.bottom() - 1});
    raster.invertChecked({d.right() - 1, d.top() + 1, d.right(), d.bottom() - 1});
    raster.invertChecked({d.left(), d.bottom() - 1, d.right(), d.bottom()});
}

void Pen::drawRect3DDepthStyle(const Rectangle& r, int depth, const std::string& style) {
    // An invalid depth or style throws here, before anything is drawn.
    auto [edge, flags] = edgeOf3DStyle(depth, style);
    drawEdge(r.insetBy(1), edge, flags);
}

void Pen::drawEdge(const Rectangle& r, int edge, int flags) {
    PenRaster raster(*this);
    EdgePainter(raster).draw(raster.toDevice(r), edge, flags);
}

void Pen::lineFromTo(Point from, Point to) {
    PenRaster raster(*this);
    raster.line(raster.toDevice(from), raster.toDevice(to), m_foreColor);
    // The stored position is the logical end point, so a later viewport change moves where lineTo
    // continues.
    m_position = to;
}

void Pen::lineTo(Point p) {
    lineFromTo(m_position, p);
}

void Pen::setPixel(Point p, Color c) {
    PenRaster raster(*this);
    raster.plot(raster.toDevice(p), c);
}

Rectangle Pen::ellipseBox(int major, int minor) const {
    // The magnitudes are taken in long long, so a negative semi-axis acts as its absolute value
    // and INT_MIN does not overflow.
    long long rx = std::llabs(static_cast<long long>(major));
    long long ry = std::llabs(static_cast<long long>(minor));
    // Each coordinate is clamped before the int rectangle is formed, so position plus or minus a
    // large axis cannot overflow.
    return {PenRaster::clamp(m_position.x - rx), PenRaster::clamp(m_position.y - ry),
            PenRaster::clamp(m_position.x + rx), PenRaster::clamp(m_position.y + ry)};
}

void Pen::ellipseMinor(int major, int minor) {
    PenRaster raster(*this);
    EllipseRasterizer shape(raster.toDevice(ellipseBox(major, minor)), raster.drawableArea());
    for (const auto& s : shape.outline()) raster.span(s.first, s.last, s.y, m_foreColor);
}

void Pen::pieFilledMinorAngles(int major, int minor, Point angles) {
    PenRaster raster(*this);
    EllipseRasterizer shape(raster.toDevice(ellipseBox(major, minor)), raster.drawableArea());
    std::vector<EllipseRasterizer::Span> edge;
    std::vector<EllipseRasterizer::Span> inside;
    shape.pie(angles.x, angles.y, edge, inside);
    // The inside is painted first, so the arc and radii in the foreground lie over it.
    for (const auto& s : inside) raster.span(s.first, s.last, s.y, m_backColor);
    for (const auto& s : edge) raster.span(s.first, s.last, s.y, m_foreColor);
}

Point Pen::alignedTextOrigin(int width, Point at) const {
    const Font& f = *font();
    Point origin = at;
    switch (m_textAlign & HorizontalAlignBits) {
    case TA_RIGHT: origin.x -= width; break;
    // Example: a text 41 wide centred at x 100 starts at x 80, since 41 / 2 truncates to 20.
    case TA_CENTER: origin.x -= width / 2; break;
    default: break;
    }
    switch (m_textAlign & VerticalAlignBits) {
    case TA_BOTTOM: origin.y -= f.height(); break;
    // Example: with ascent 10, text aligned on baseline y 50 has its cell top at y 40, so its
    // baseline lands on y 50.
    case TA_BASELINE: origin.y -= f.ascent(); break;
    default: break;
    }
    return origin;
}

void Pen::drawTextLine(const std::u32string& text, int underline, Point at, bool aligned) {
    PenRaster raster(*this);
    TextPainter painter(raster, *font(), m_foreColor, m_backColor, m_backMode == OPAQUE);
    // Alignment is worked out in logical coordinates from the painter's measured width; only then
    // is the origin mapped to the device.
    Point origin = aligned ? alignedTextOrigin(painter.width(text), at) : at;
    painter.draw({text, underline}, raster.toDevice(origin));
}

void Pen::displayTextAt(const std::string& text, Point at) {
    // Underline -1 means no character is underlined.
    drawTextLine(decodeUtf8(text), -1, at, true);
}

void Pen::winDrawTextAt(const std::string& text, Point at) {
    TextPainter::Line line = TextPainter::withMnemonic(decodeUtf8(text), true);
    drawTextLine(line.text, line.underline, at, true);
}

int Pen::winDrawTextInFormat(const std::string& text, const Rectangle& r, int format) {
    PenRaster raster(*this);
    TextBox box(*font(), text, r, format);
    // DT_CALCRECT answers before the clip is narrowed or anything is drawn.
    if (format & DT_CALCRECT) return box.height();
    std::optional<ClipNarrowing> narrowing;
    // The narrowing lives until return, and its destructor puts the caller's clip back.
    if (!(format & DT_NOCLIP)) narrowing.emplace(m_clip, raster.toDevice(r));
    for (const TextBox::PlacedLine& placed : box.lines())
        drawTextLine(placed.line.text, placed.line.underline, placed.origin, false);
    return box.height();
}

Rectangle Pen::textRectInFormat(const std::string& text, const Rectangle& r, int format) const {
    return TextBox(*font(), text, r, format).bounds();
}

void Pen::centerText(const std::string& text) {
    // The bound check comes first, before the font is measured.
    requireBound();
    const Font& f = *font();
    Point extent(f.stringWidth(text), f.height());
    // Example: an extent of (41, 13) halves with floor to (20, 6), so for position (100, 50) the
    // cell's top-left is (80, 44).
    drawTextLine(decodeUtf8(text), -1, m_position - extent.floorDivBy(2), false);
}

void Pen::copyBitmapFromAt(const Bitmap& bitmap, const Rectangle& from, Point at) {
    // A plain copy is the SRCCOPY raster operation.
    copyBitmapFromAtRule(bitmap, from, at, SRCCOPY);
}

void Pen::copyBitmapFromAtRule(const Bitmap& bitmap, const Rectangle& from, Point at, int rop) {
    PenRaster raster(*this);
    // The pen's colours go to the copier for mono bitmap pixels and for raster operations that use
    // a pattern.
    BitmapCopier(raster, bitmap, m_foreColor, m_backColor).copy(from, raster.toDevice(at), rop);
}

void Pen::copyBitmapFromTo(const Bitmap& bitmap, const Rectangle& from, const Rectangle& to) {
    PenRaster raster(*this);
    // Only the destination is mapped to the device; the source rectangle stays in bitmap
    // coordinates.
    BitmapCopier(raster, bitmap, m_foreColor, m_backColor).stretch(from, raster.toDevice(to));
}

}  // namespace quorvel::host
