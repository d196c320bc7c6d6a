#include "quorvel/host/windows/HostContext.h"

#include <utility>

#include "quorvel/host/objects/CurrentInstance.h"
#include "quorvel/host/windows/Clock.h"
#include "quorvel/host/windows/EntryField.h"
#include "quorvel/host/windows/HeadlessDisplay.h"
#include "quorvel/host/windows/ListBox.h"
#include "quorvel/host/windows/Window.h"

namespace quorvel::host {

namespace {

std::unique_ptr<HostContext>& slot() {
    // Never destroyed at exit: windows kept in other globals may go away after any static
    // of this file, and they still ask the window system.
    static auto* context = new std::unique_ptr<HostContext>();
    return *context;
}

}  // namespace

HostContext::HostContext() : HostContext(std::make_unique<HeadlessDisplay>()) {}

HostContext::HostContext(std::unique_ptr<DisplayBackend> display)
    : m_display(std::move(display)), m_windows(m_display->clock()), m_pump(m_windows, *m_display) {
    m_windows.whenWindowGone([this](WindowHandle h) {
        m_pump.dropQueuedFor(h);
        m_display->windowGone(h);
    });
    m_windows.whenDrawing([this](WindowHandle topLevel, const Rectangle& device) {
        if (m_windows.surface(topLevel)) m_display->drawing(topLevel, device);
    });
    // The host's controls, found by name as the builder and applications name them.
    m_registry.registerClass("EntryField", [] { return std::make_shared<EntryField>(); });
    m_registry.registerClass("ListBox", [] { return std::make_shared<ListBox>(); });
}

HostContext::~HostContext() {
    m_windows.discardAll();
}

HostContext& HostContext::current() {
    if (!slot()) startOn(std::make_unique<HeadlessDisplay>());
    return *slot();
}

HostContext& HostContext::startOn(std::unique_ptr<DisplayBackend> display) {
    auto context = display ? std::make_unique<HostContext>(std::move(display))
                           : std::make_unique<HostContext>();
    if (!slot()) {
        // The first context takes over what was put in the tables before any context
        // existed (a program that routes a message before it opens a window). It takes it
        // away from them, so that what it holds goes with it when a fresh context follows.
        context->m_registry = std::move(CurrentInstance<Registry>::get());
        context->m_colorConstants = std::move(CurrentInstance<ColorConstants>::get());
        context->m_messageTable = std::move(CurrentInstance<MessageTable>::get());
    }
    return renew(std::move(context));
}

HostContext& HostContext::renew() {
    return renew(std::make_unique<HostContext>());
}

HostContext& HostContext::renew(std::unique_ptr<HostContext> context) {
    std::unique_ptr<HostContext> old = std::move(slot());
    // The old windows go first, silently, so that nothing the old registry drops can reach
    // a window system that no longer knows its windows.
    if (old) old->m_windows.discardAll();
    slot() = std::move(context);
    slot()->install();
    old.reset();
    return *slot();
}

void HostContext::install() {
    CurrentInstance<Registry>::install(&m_registry);
    CurrentInstance<ColorConstants>::install(&m_colorConstants);
    CurrentInstance<MessageTable>::install(&m_messageTable);
}

void HostContext::useClock(std::unique_ptr<Clock> clock) {
    if (!clock) return;
    m_display->useClock(std::move(clock));
    m_windows.timers().useClock(m_display->clock());
}

// --- The window system's way to its context -------------------------------------------------

WindowSystem& WindowSystem::current() {
    return HostContext::current().windows();
}

bool isValid(WindowHandle h) {
    return WindowSystem::current().isWindow(h);
}

}  // namespace quorvel::host
