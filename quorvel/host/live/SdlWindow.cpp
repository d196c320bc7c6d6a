/*
 * Keeps one SDL window showing a top-level window's surface. damage merges drawn rectangles into
 * one bounding rectangle; flush clips it to the surface, copies it run of rows by run of rows into
 * the window's buffer, then updates just that rectangle on screen. When the surface has changed
 * size, flush resizes the window and damages all of it first.
 */
#include "quorvel/host/live/SdlWindow.h"

#include <SDL.h>

#include <string>

#include "quorvel/host/graphics/Surface.h"
#include "quorvel/host/objects/HostError.h"

namespace quorvel::host {

namespace {

SDL_Rect sdlRect(const Rectangle& r) {
    return SDL_Rect{r.left(), r.top(), r.width(), r.height()};
}

// `rows` lie end to end in the surface: one blit from a view of them. The host's pixels are
// 0x00BBGGRR words: red in the low byte.
void blitRows(const Surface& surface, const Rectangle& rows, SDL_Surface* target) {
    // Views the surface's memory from the run's top row, with the full surface width as pitch, so
    // the view's row 0 is surface row rows.top().
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(surface.row(rows.top())), surface.width(), rows.height(), 32,
        surface.width() * 4, SDL_PIXELFORMAT_XBGR8888);
    if (!source) return;
    // Source x is as in the surface; source y starts at 0 because the view begins at the run's
    // top.
    SDL_Rect from = sdlRect(Rectangle(rows.left(), 0, rows.right(), rows.height()));
    SDL_Rect to = sdlRect(rows);
    SDL_BlitSurface(source, &from, target, &to);
    SDL_FreeSurface(source);
}

}  // namespace

SdlWindow::SdlWindow(WindowHandle topLevel, Point position, Point extent, const char* title)
    // A new window shows the whole surface first.
    : m_topLevel(topLevel), m_extent(extent), m_damaged(Rectangle::originExtent({0, 0}, extent)) {
    // A zero extent still opens a window at least 1 x 1.
    m_window = SDL_CreateWindow(title, position.x, position.y, std::max(extent.x, 1),
                                std::max(extent.y, 1), SDL_WINDOW_SHOWN);
    if (!m_window) throw HostError(std::string("Cannot open a window: ") + SDL_GetError());
}

SdlWindow::~SdlWindow() {
    SDL_DestroyWindow(m_window);
}

std::uint32_t SdlWindow::id() const {
    return SDL_GetWindowID(m_window);
}

void SdlWindow::resize(Point extent) {
    m_extent = extent;
    SDL_SetWindowSize(m_window, std::max(extent.x, 1), std::max(extent.y, 1));
}

void SdlWindow::damage(const Rectangle& part) {
    if (part.isEmpty()) return;
    m_damaged = m_damaged.isEmpty() ? part : m_damaged.merge(part);
}

void SdlWindow::flush(const Surface& surface) {
    if (surface.extent() != m_extent) {
        resize(surface.extent());
        m_damaged = surface.bounds();
    }
    const Rectangle part = m_damaged.intersect(surface.bounds());
    // Cleared before the checks, so a missing buffer drops the damage rather than keeping it for
    // later.
    m_damaged = Rectangle();
    SDL_Surface* target = SDL_GetWindowSurface(m_window);
    if (part.isEmpty() || !target) return;
    SDL_Rect to = sdlRect(part);
    for (int y = part.top(); y < part.bottom();) {
        // Rows may not follow one another in memory; each blit covers only the run that does, and
        // the loop continues below it.
        const int rows = surface.rowsEndToEnd(y, part.bottom());
        blitRows(surface, Rectangle(part.left(), y, part.right(), y + rows), target);
        y += rows;
    }
    // Only the damaged rectangle goes to the screen.
    SDL_UpdateWindowSurfaceRects(m_window, &to, 1);
}

void SdlWindow::redraw() {
    SDL_UpdateWindowSurface(m_window);
}

}  // namespace quorvel::host
