#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "quorvel/host/objects/Color.h"
#include "quorvel/host/objects/Point.h"
#include "quorvel/host/objects/Rectangle.h"
#include "quorvel/host/graphics/Region.h"

namespace quorvel::host {

// A 32-bit raster: one Color (0x00BBGGRR) per pixel, rows top to bottom. Top-level windows
// and bitmaps draw into surfaces; a surface can be written to and read from PNG.
//
// Each row is contiguous, but rows need not follow one another in memory: the surface keeps
// where each row starts, so that a vertical scroll can move whole rows by reordering them
// instead of copying their pixels (see moveWithin). Code that wants to treat several rows as
// one run asks rowsEndToEnd first.
class Surface {
public:
    Surface() = default;
    // HostError for a negative extent.
    Surface(int width, int height, Color fill = rgb(255, 255, 255));

    int width() const { return m_width; }
    int height() const { return m_height; }
    Point extent() const { return {m_width, m_height}; }
    Rectangle bounds() const { return {0, 0, m_width, m_height}; }

    // Reading or writing outside the surface: pixel answers 0, setPixel does nothing.
    Color pixel(int x, int y) const;
    Color pixel(Point p) const { return pixel(p.x, p.y); }
    void setPixel(int x, int y, Color c);
    std::uint32_t* row(int y) { return m_pixels.data() + m_rowStart[static_cast<std::size_t>(y)]; }
    const std::uint32_t* row(int y) const {
        return m_pixels.data() + m_rowStart[static_cast<std::size_t>(y)];
    }
    // How many rows from y on, up to `bottom` (exclusive), lie end to end in memory after
    // row y; 0 when y is outside [0, min(bottom, height)).
    int rowsEndToEnd(int y, int bottom) const;
    // Fills r clipped to the surface.
    void fill(const Rectangle& r, Color c);
    void resize(int width, int height, Color fill = rgb(255, 255, 255));
    // Moves the pixels of `targets` less d onto `targets`, all at once (one target's source may
    // be another target): each pixel of the targets takes the colour its source had before
    // the move. Only targets inside the surface with their source inside it move. The sources
    // the targets do not cover are left holding other pixels of their columns, for the caller
    // to paint again (a scroll's uncovered strip); every other pixel keeps its colour. A vertical
    // move reorders rows instead of copying them when the pixels beside the targets are
    // fewer, so a scroll costs what stays put, not what moves.
    void moveWithin(const Region& targets, Point d);
    void moveWithin(const Rectangle& target, Point d) { moveWithin(Region(target), d); }

    // PNG as 8-bit RGB; HostError naming the file and the fault on failure.
    void writePng(const std::string& path) const;
    static Surface readPng(const std::string& path);

private:
    void copyWithin(const Rectangle& target, Point d);
    void copyThroughBuffer(const Region& targets, Point d);
    void reorderRows(const Rectangle& band, int dy, const Region& kept);
    void putBackKept(const Rectangle& band, int dy, const Region& kept);

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_pixels;
    // Where each row starts in m_pixels, top to bottom.
    std::vector<std::size_t> m_rowStart;
};

}  // namespace quorvel::host
