/*
 * Static entry points that look up the current host context on every call and forward to its pump,
 * window table, display or clock; nothing is cached, so a new context or clock is seen on the next
 * call. Key-state, posting and pointer calls all go through the same pump, so they see one input
 * state.
 */
#include "quorvel/host/interface/Notifier.h"

#include "quorvel/host/windows/HostContext.h"
#include "quorvel/host/windows/VirtualClock.h"

namespace quorvel::host {

namespace {

// Resolved on every call rather than stored.
HostContext& context() {
    return HostContext::current();
}

MessagePump& pump() {
    return context().pump();
}

}  // namespace

// --- Operations the panes use -----------------------------------------------------------------

Window* Notifier::findWindow(WindowHandle h) {
    // Looks the handle up in the context's window table; the pump is not involved.
    return context().windows().windowObject(h);
}

bool Notifier::isKeyDown(int virtualKey) {
    return pump().keys().isDown(virtualKey);
}

bool Notifier::isAsyncKeyDown(int virtualKey) {
    return pump().isAsyncKeyDown(virtualKey);
}

void Notifier::consumeInputUntil(const std::function<bool()>& done) {
    pump().consumeInputUntil(done);
}

std::int64_t Notifier::millisecondClockValue() {
    return context().clock().milliseconds();
}

// --- Running --------------------------------------------------------------------------------------

InputScript& Notifier::script() {
    return context().display().input();
}

void Notifier::run() {
    pump().run();
}

void Notifier::runLive() {
    pump().runLive();
}

void Notifier::runUntil(std::int64_t time) {
    pump().runUntil(time);
}

void Notifier::runFor(std::int64_t milliseconds) {
    // Relative to the clock's present value: at 1000 ms, runFor(250) runs until 1250.
    runUntil(millisecondClockValue() + milliseconds);
}

bool Notifier::processNext() {
    return pump().processNext();
}

int Notifier::depth() {
    return pump().depth();
}

// --- Clock ----------------------------------------------------------------------------------------

Clock& Notifier::clock() {
    return context().clock();
}

VirtualClock* Notifier::virtualClock() {
    // The cast yields nullptr when the context's clock is any other Clock type.
    return dynamic_cast<VirtualClock*>(&context().clock());
}

void Notifier::useClock(std::unique_ptr<Clock> clock) {
    // The context takes ownership of the new clock.
    context().useClock(std::move(clock));
}

std::int64_t Notifier::idleLimit() {
    return pump().idleLimit();
}

void Notifier::idleLimit(std::int64_t milliseconds) {
    pump().idleLimit(milliseconds);
}

// --- Queues -----------------------------------------------------------------------------------------

bool Notifier::postMessage(WindowHandle h, int message, WParam w, LParam l) {
    return pump().postMessage(h, message, w, l);
}

void Notifier::postInputEvent(std::shared_ptr<InputEvent> event) {
    pump().postInputEvent(std::move(event));
}

std::vector<std::shared_ptr<InputEvent>> Notifier::pendingInputEvents() {
    return pump().pendingInputEvents();
}

void Notifier::dropQueuedFor(WindowHandle h) {
    pump().dropQueuedFor(h);
}

// --- Key state and pointer ------------------------------------------------------------------------

int Notifier::keyState(int virtualKey) {
    // Read from the pump's key table, which follows the input message being processed.
    return pump().keys().state(virtualKey);
}

int Notifier::asyncKeyState(int virtualKey) {
    // Only bit 0x8000 is ever set; no toggle bit, unlike keyState.
    return isAsyncKeyDown(virtualKey) ? 0x8000 : 0;
}

Point Notifier::cursorPosition() {
    return pump().cursorPosition();
}

void Notifier::cursorPosition(Point screen) {
    // Only the pump's recorded position changes.
    pump().cursorPosition(screen);
}

}  // namespace quorvel::host
