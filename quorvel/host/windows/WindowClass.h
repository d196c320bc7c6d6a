#pragma once

#include <functional>
#include <optional>
#include <string>

#include "quorvel/host/objects/Color.h"
#include "quorvel/host/windows/WindowConstants.h"

namespace quorvel::host {

// A window procedure: the default processing of a class's windows. It answers what the
// message answers; a procedure passes what it does not handle on to
// `UserLibrary::defWindowProc`. The host's own class uses that procedure directly; the
// controls of the host (list box, entry field, scroll bar) have their own.
using WindowProcedure = std::function<LResult(WindowHandle, int message, WParam, LParam)>;

// The class record of a window (WNDCLASS): what RegisterClass takes and GetClassInfo fills.
// Class names compare without regard to case.
struct WindowClass {
    std::string name;
    int style = 0;                       // CS_ bits
    WindowProcedure procedure;           // empty: the default window procedure
    int instance = 0;                    // the module that registered the class
    int icon = 0;
    int cursor = 0;
    // The background brush; absent means no brush: WM_ERASEBKGND then erases nothing.
    std::optional<Color> background;
};

}  // namespace quorvel::host
