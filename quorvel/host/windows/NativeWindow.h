#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "quorvel/host/graphics/Region.h"
#include "quorvel/host/graphics/Surface.h"
#include "quorvel/host/objects/Rectangle.h"
#include "quorvel/host/windows/WindowClass.h"
#include "quorvel/host/windows/WindowConstants.h"

namespace quorvel::host {

class Window;

// One scroll bar of a window: its range and position. The drawn bars are the host's
// scroll-bar controls; the window system only keeps the numbers and the space they take.
struct ScrollBarState {
    int min = 0;
    int max = 0;
    int position = 0;
};

// The window system's record of one native window. Only the window system and its parts
// (NonClientFrame, ...) read it; everyone else goes through handles.
struct NativeWindow {
    WindowHandle handle = NullHandle;
    WindowClass windowClass;
    int style = 0;
    int exStyle = 0;
    // The frame bits the geometry uses; SetWindowLong changes them only at the next move.
    int frameStyle = 0;
    int frameExStyle = 0;
    int id = 0;
    int userData = 0;
    std::map<int, int> extra;
    Rectangle rect;
    WindowHandle parent = NullHandle;
    std::vector<WindowHandle> children;
    std::string text;
    Window* object = nullptr;
    Region update;
    bool erase = false;
    bool frameDirty = false;
    bool destroying = false;
    ScrollBarState bars[2];
    std::unique_ptr<Surface> surface;
};

}  // namespace quorvel::host
