/*
 * Keeps the live device contexts in a map from handle to the opening window, the pen bound to that
 * window's surface and, when the caller gave no pen, a shared pointer that keeps the context's own
 * pen alive. Every way out of the table (release, releaseAllOf, the destructor) unbinds the pen
 * before its entry goes.
 */
#include "quorvel/host/windows/DeviceContextTable.h"

#include "quorvel/host/graphics/Pen.h"

namespace quorvel::host {

namespace {

int nextContextHandle() {
    // The counter is static, so handles start at 0x1000 and only grow across every table; a
    // released handle is never handed out again.
    static int next = 0x1000;
    return next++;
}

}  // namespace

DeviceContextTable::~DeviceContextTable() {
    for (auto& [hdc, context] : m_contexts) context.pen->unbind();
}

int DeviceContextTable::open(WindowHandle window, Pen* pen, Surface& surface,
                             const Rectangle& client, const Region& visible) {
    // A pen made here is moved into the entry, so the raw pointer stored beside it stays valid
    // until the entry is erased.
    std::shared_ptr<Pen> own;
    if (!pen) {
        own = std::make_shared<Pen>();
        pen = own.get();
    }
    pen->bind(&surface, client, visible);
    int hdc = nextContextHandle();
    m_contexts.emplace(hdc, Context{window, pen, std::move(own)});
    return hdc;
}

bool DeviceContextTable::release(WindowHandle window, int hdc) {
    auto it = m_contexts.find(hdc);
    if (it == m_contexts.end() || (window != NullHandle && it->second.window != window))
        return false;
    it->second.pen->unbind();
    m_contexts.erase(it);
    return true;
}

void DeviceContextTable::releaseAllOf(WindowHandle window) {
    for (auto it = m_contexts.begin(); it != m_contexts.end();) {
        if (it->second.window == window) {
            it->second.pen->unbind();
            // erase answers the following iterator, which keeps the walk valid while entries are
            // removed.
            it = m_contexts.erase(it);
        } else {
            ++it;
        }
    }
}

Pen* DeviceContextTable::penOf(int hdc) const {
    auto it = m_contexts.find(hdc);
    return it == m_contexts.end() ? nullptr : it->second.pen;
}

WindowHandle DeviceContextTable::windowOf(int hdc) const {
    auto it = m_contexts.find(hdc);
    return it == m_contexts.end() ? NullHandle : it->second.window;
}

}  // namespace quorvel::host
