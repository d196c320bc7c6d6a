/*
 * Keeps the registered window classes in a vector in registration order and answers lookups by
 * instance and case-blind name. Registering and unregistering match only the exact instance, while
 * both lookups also accept system classes (instance 0). GetClassInfo's lookup takes the earliest
 * match and CreateWindow's the latest.
 */
#include "quorvel/host/windows/WindowClassTable.h"

#include <algorithm>
#include <cctype>

#include "quorvel/host/graphics/SystemColors.h"

namespace quorvel::host {

namespace {

// Compares byte by byte through tolower; the four-iterator std::equal answers false for names of
// different lengths, so "Abc" never matches "Abcd". The cast to unsigned char keeps bytes above
// 127 a valid argument for tolower.
bool sameName(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// A class of the instance, or a system class (instance 0), under the name.
bool matches(const WindowClass& c, int instance, const std::string& name) {
    return (c.instance == instance || c.instance == 0) && sameName(c.name, name);
}

}  // namespace

// The host class gets no procedure and no atom: m_nextAtom is not advanced, so the first
// registerClass still answers 0xC000.
WindowClassTable::WindowClassTable() {
    WindowClass host;
    host.name = HostClassName;
    host.instance = ApplicationInstance;
    host.background = SystemColors::color(SystemColors::Window);
    m_classes.push_back(host);
}

// A refusal wins over every other check. Only the same instance counts as a clash, so a name held
// by a system class (instance 0) can still be registered for an application instance. The atom is
// handed out but not stored; atoms count up by one per successful registration.
int WindowClassTable::registerClass(const WindowClass& windowClass, int& error) {
    if (m_refusal) {
        error = *m_refusal;
        return 0;
    }
    for (const WindowClass& c : m_classes) {
        if (c.instance == windowClass.instance && sameName(c.name, windowClass.name)) {
            error = ERROR_CLASS_ALREADY_EXISTS;
            return 0;
        }
    }
    m_classes.push_back(windowClass);
    return m_nextAtom++;
}

const WindowClass* WindowClassTable::find(int instance, const std::string& name) const {
    for (const WindowClass& c : m_classes)
        if (matches(c, instance, name)) return &c;
    return nullptr;
}

// Scans from the end, so when a system class and an instance class share a name, the one
// registered later wins; find scans from the front and returns the earlier.
const WindowClass* WindowClassTable::findForCreate(int instance, const std::string& name) const {
    for (auto it = m_classes.rbegin(); it != m_classes.rend(); ++it)
        if (matches(*it, instance, name)) return &*it;
    return nullptr;
}

// Unlike the lookups, this matches only the exact instance, so a system class cannot be removed
// through an application instance; only the first match is erased.
bool WindowClassTable::unregisterClass(const std::string& name, int instance) {
    auto it = std::find_if(m_classes.begin(), m_classes.end(), [&](const WindowClass& c) {
        return c.instance == instance && sameName(c.name, name);
    });
    if (it == m_classes.end()) return false;
    m_classes.erase(it);
    return true;
}

}  // namespace quorvel::host
