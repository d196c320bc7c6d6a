#pragma once

#include <memory>
#include <string>
#include <vector>

#include "quorvel/host/objects/Object.h"
#include "quorvel/host/windows/WindowConstants.h"

namespace quorvel::host {

class Window;

// A call posted to a window (`sendInputEvent:with:`): the pump performs the selector with
// the arguments on the window after the current message has been answered. While it waits
// it is an entry of CurrentEvents and answers `selector` (a name) and `arguments` (an
// array) by name too. An event whose window has closed is dropped, not performed.
class InputEvent : public Object {
public:
    InputEvent(Window& receiver, std::string selector, std::vector<Value> arguments,
               bool isMouseMove = false);
    std::string className() const override { return "InputEvent"; }
    static const MethodTable& classMethods();

    const std::string& selector() const { return m_selector; }
    const std::vector<Value>& arguments() const { return m_arguments; }
    void arguments(std::vector<Value> arguments) { m_arguments = std::move(arguments); }
    bool isMouseMove() const { return m_isMouseMove; }
    WindowHandle receiverHandle() const { return m_handle; }
    // The receiving window while it is still open with the same native window, else nullptr.
    Window* receiver() const;
    // Performs the call; false (and nothing done) when the receiver has closed.
    bool dispatch();

protected:
    const MethodTable& methods() const override { return classMethods(); }

private:
    Window* m_receiver;
    std::weak_ptr<Object> m_keepAlive;
    WindowHandle m_handle;
    std::string m_selector;
    std::vector<Value> m_arguments;
    bool m_isMouseMove;
};

}  // namespace quorvel::host
