/*
 * Carries a selector and its arguments, posted to a window, until the pump runs them. The event
 * keeps three things about its window: a raw pointer, a weak reference and the native handle.
 * `receiver` checks that the window system still maps that handle to the same object, and
 * `dispatch` performs the call only after that check passes. A closed or reused window is
 * therefore skipped rather than called.
 */
#include "quorvel/host/windows/InputEvent.h"

#include "quorvel/host/windows/Window.h"
#include "quorvel/host/windows/WindowSystem.h"

namespace quorvel::host {

InputEvent::InputEvent(Window& receiver, std::string selector, std::vector<Value> arguments,
                       bool isMouseMove)
    : m_receiver(&receiver), m_keepAlive(receiver.weak_from_this()), m_handle(receiver.handle()),
      m_selector(std::move(selector)), m_arguments(std::move(arguments)),
      m_isMouseMove(isMouseMove) {}

const MethodTable& InputEvent::classMethods() {
    static const MethodTable table(&Object::classMethods(), {
        {"selector", [](Object& self, const MethodTable::Arguments&) {
             return Value::name(static_cast<InputEvent&>(self).selector());
         }},
        {"arguments", [](Object& self, const MethodTable::Arguments&) {
             return Value::array(static_cast<InputEvent&>(self).arguments());
         }},
    });
    return table;
}

Window* InputEvent::receiver() const {
    if (m_handle == NullHandle) return nullptr;
    // The object the handle now maps to must be this event's window. If the handle has since been
    // given to another window, the event answers nullptr.
    return WindowSystem::current().windowObject(m_handle) == m_receiver ? m_receiver : nullptr;
}

bool InputEvent::dispatch() {
    Window* window = receiver();
    if (!window) return false;
    // Keep the window alive while it runs the call, should the call close it.
    std::shared_ptr<Object> keep = m_keepAlive.lock();
    window->perform(m_selector, m_arguments);
    return true;
}

}  // namespace quorvel::host
