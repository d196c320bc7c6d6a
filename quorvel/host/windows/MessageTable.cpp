/*
 * Keeps the host's map from window-message numbers to interned handler selectors. Numbers from 0
 * up to DenseLimit - 1 go in a vector indexed by the number, and every other number goes in an
 * ordered map. route, unroute and handler all choose the store with isDense, so a given number is
 * only ever looked for in one of them. The constructor calls reset, which empties both stores and
 * reinstalls the host's routes through route. global answers the instance of the current host
 * context.
 */
#include "quorvel/host/windows/MessageTable.h"

#include "quorvel/host/objects/CurrentInstance.h"
#include "quorvel/host/windows/WindowConstants.h"

namespace quorvel::host {

MessageTable& MessageTable::global() {
    return CurrentInstance<MessageTable>::get();
}

MessageTable::MessageTable() {
    reset();
}

namespace {

// True for 0 up to limit - 1; negative numbers and numbers at or above the limit go to the sparse
// map.
bool isDense(int message, int limit) {
    return message >= 0 && message < limit;
}

}  // namespace

void MessageTable::route(int message, std::string handlerName) {
    const Selector selector(handlerName);
    if (!isDense(message, DenseLimit)) {
        m_sparse.insert_or_assign(message, selector);
        return;
    }
    // The vector grows only to the highest routed number plus one: routing message 5 into an empty
    // table makes six slots and leaves slots 0 to 4 without a route.
    if (static_cast<std::size_t>(message) >= m_dense.size()) m_dense.resize(message + 1);
    m_dense[message] = selector;
}

void MessageTable::unroute(int message) {
    if (!isDense(message, DenseLimit)) {
        m_sparse.erase(message);
    } else if (static_cast<std::size_t>(message) < m_dense.size()) {
        // Only the slot is emptied and the vector keeps its size. A dense number past the vector's
        // end already has no route, so nothing is done for it.
        m_dense[message].reset();
    }
}

std::optional<Selector> MessageTable::handler(int message) const {
    // A dense number past the vector's end has no route; within the vector, the slot's optional is
    // answered as it is, which is empty when the number is unrouted.
    if (isDense(message, DenseLimit))
        return static_cast<std::size_t>(message) < m_dense.size() ? m_dense[message] : std::nullopt;
    auto it = m_sparse.find(message);
    if (it == m_sparse.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> MessageTable::handlerName(int message) const {
    if (auto selector = handler(message)) return selector->text();
    return std::nullopt;
}

void MessageTable::reset() {
    // The messages the host's own windows handle. WM_NCHITTEST, WM_KEYUP, WM_GETTEXT and the
    // user messages are left to the libraries' start-up.
    m_dense.clear();
    m_sparse.clear();
    const std::pair<int, const char*> hostRoutes[] = {
        {WM_SIZE, "wmSize:with:"},
        {WM_SETFOCUS, "wmSetfocus:with:"},
        {WM_KILLFOCUS, "wmKillfocus:with:"},
        {WM_PAINT, "wmPaint:with:"},
        {WM_ERASEBKGND, "wmErasebkgnd:with:"},
        {WM_DRAWITEM, "wmDrawitem:with:"},
        {WM_MEASUREITEM, "wmMeasureitem:with:"},
        {WM_GETDLGCODE, "wmGetdlgcode:with:"},
        {WM_KEYDOWN, "wmKeydown:with:"},
        {WM_CHAR, "wmChar:with:"},
        {WM_COMMAND, "wmCommand:with:"},
        {WM_TIMER, "wmTimer:with:"},
        {WM_HSCROLL, "wmHScroll:with:"},
        {WM_VSCROLL, "wmVScroll:with:"},
        {WM_MOUSEMOVE, "wmMousemove:with:"},
        {WM_LBUTTONDOWN, "wmLbuttondown:with:"},
        {WM_LBUTTONUP, "wmLbuttonup:with:"},
        {WM_LBUTTONDBLCLK, "wmLbuttondblclk:with:"},
        {WM_RBUTTONDOWN, "wmRbuttondown:with:"},
        {WM_RBUTTONUP, "wmRbuttonup:with:"},
        {WM_RBUTTONDBLCLK, "wmRbuttondblclk:with:"},
        {WM_MOUSEWHEEL, "wmMousewheel:with:"},
        {DM_GETDEFID, "dmGetdefid:with:"},
    };
    // Each host entry goes through route so it lands in the store its number belongs to; a later
    // entry with the same number would replace an earlier one.
    for (const auto& [message, name] : hostRoutes) route(message, name);
}

}  // namespace quorvel::host
