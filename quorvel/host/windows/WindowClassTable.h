#pragma once

#include <optional>
#include <string>
#include <vector>

#include "quorvel/host/windows/WindowClass.h"

namespace quorvel::host {

// The registered window classes (RegisterClass, GetClassInfo, UnregisterClass). Names
// compare without regard to case; a class registered for instance 0 (a system class) is
// found for every instance. A fresh table holds the host's own class.
//
// The table sets no error itself: each operation answers the error code it failed with, and
// the window system records it as the last error.
class WindowClassTable {
public:
    // The class of the framework's own windows; registered for the application's instance.
    static constexpr const char* HostClassName = "QuorvelWindow";
    static constexpr int ApplicationInstance = 0x400000;

    WindowClassTable();

    // A nonzero atom, or 0 with `error` set (1410 when the name is taken for the instance,
    // or the refusal's code).
    int registerClass(const WindowClass& windowClass, int& error);
    // GetClassInfo's answer: the first class of the name for the instance, or nullptr.
    const WindowClass* find(int instance, const std::string& name) const;
    // The class CreateWindow uses: the last one registered under the name, or nullptr.
    const WindowClass* findForCreate(int instance, const std::string& name) const;
    bool unregisterClass(const std::string& name, int instance);
    // Makes registerClass refuse every registration with the given error (a system out of
    // class atoms or memory) until called with nullopt. For tests of the code that reports it.
    void refuseRegistrations(std::optional<int> error) { m_refusal = error; }

private:
    std::vector<WindowClass> m_classes;
    int m_nextAtom = 0xC000;
    std::optional<int> m_refusal;
};

}  // namespace quorvel::host
