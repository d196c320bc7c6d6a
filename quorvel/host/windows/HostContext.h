#pragma once

#include <memory>

#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/host/objects/Registry.h"
#include "quorvel/host/windows/Clipboard.h"
#include "quorvel/host/windows/DisplayBackend.h"
#include "quorvel/host/windows/MessagePump.h"
#include "quorvel/host/windows/MessageTable.h"
#include "quorvel/host/windows/WindowSystem.h"

namespace quorvel::host {

class Clock;

// Everything the host keeps for one run of the panes: the display (its input and clock),
// the window system, the input pump, the registry (with the bitmap dictionary,
// CPBitmapDict), the colour pool and the message table. The host's global operations
// (Notifier, UserLibrary, Registry::global(), ColorConstants::pool(),
// MessageTable::global()) all reach the current context.
//
// There is one current context, made on first use with a headless display; that first one
// takes over the entries put in the registry, the colour pool and the message table before
// it existed. A test starts
// from a fresh one with `renew`: the old context's windows are dropped without messages
// (their objects learn that the windows are gone), and with it go its timers, queues,
// input, clock, bell count, registry entries, colours and message routes.
class HostContext {
public:
    // A context on a headless display.
    HostContext();
    explicit HostContext(std::unique_ptr<DisplayBackend> display);
    ~HostContext();
    HostContext(const HostContext&) = delete;
    HostContext& operator=(const HostContext&) = delete;

    static HostContext& current();
    // Makes a fresh context (on a headless display) the current one and drops the old one.
    static HostContext& renew();
    // Makes `context` the current one and drops the old one.
    static HostContext& renew(std::unique_ptr<HostContext> context);
    /// Makes a context on `display` the current one. Made before any other, it takes over
    /// the early tables as the first context does; else it replaces the current one as
    /// `renew` does. A null display means a headless one.
    static HostContext& startOn(std::unique_ptr<DisplayBackend> display);

    DisplayBackend& display() { return *m_display; }
    Clock& clock() { return m_display->clock(); }
    void useClock(std::unique_ptr<Clock> clock);
    WindowSystem& windows() { return m_windows; }
    MessagePump& pump() { return m_pump; }
    Registry& registry() { return m_registry; }
    ColorConstants& colorConstants() { return m_colorConstants; }
    MessageTable& messageTable() { return m_messageTable; }
    Clipboard& clipboard() { return m_clipboard; }

private:
    // The tables become the ones the static accessors answer.
    void install();

    std::unique_ptr<DisplayBackend> m_display;
    Registry m_registry;
    ColorConstants m_colorConstants;
    MessageTable m_messageTable;
    WindowSystem m_windows;
    MessagePump m_pump;
    Clipboard m_clipboard;
};

}  // namespace quorvel::host
