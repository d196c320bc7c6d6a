#pragma once

#include <map>
#include <memory>

#include "quorvel/host/windows/WindowConstants.h"

namespace quorvel::host {

class Pen;
class Region;
struct Rectangle;
class Surface;

// The live device contexts: each binds a pen to a window's pixels until it is released
// (GetDC / BeginPaint / a window's graphics tool, then ReleaseDC / EndPaint). A context
// opened without a pen gets one of its own. Context handles are never reused.
class DeviceContextTable {
public:
    DeviceContextTable() = default;
    ~DeviceContextTable();
    DeviceContextTable(const DeviceContextTable&) = delete;
    DeviceContextTable& operator=(const DeviceContextTable&) = delete;

    // Binds `pen` (nullptr: a new pen of the context's own) to `surface` with the client
    // rectangle's origin and the clip `visible` (device coordinates); answers the handle.
    int open(WindowHandle window, Pen* pen, Surface& surface, const Rectangle& client,
             const Region& visible);
    // Unbinds the context's pen. False when the context is not live or does not belong to
    // `window` (NullHandle accepts any window).
    bool release(WindowHandle window, int hdc);
    // Releases every context of a window (it is being destroyed).
    void releaseAllOf(WindowHandle window);
    Pen* penOf(int hdc) const;
    WindowHandle windowOf(int hdc) const;
    int liveCount() const { return static_cast<int>(m_contexts.size()); }

private:
    struct Context {
        WindowHandle window;
        Pen* pen;
        std::shared_ptr<Pen> ownPen;
    };
    std::map<int, Context> m_contexts;
};

}  // namespace quorvel::host
