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

void MessageTable::route(int message, std::string handlerName) {
    m_routes[message] = std::move(handlerName);
}

void MessageTable::unroute(int message) {
    m_routes.erase(message);
}

std::optional<std::string> MessageTable::handlerName(int message) const {
    auto it = m_routes.find(message);
    if (it == m_routes.end()) return std::nullopt;
    return it->second;
}

void MessageTable::reset() {
    // The messages the host's own windows handle. WM_NCHITTEST, WM_KEYUP, WM_GETTEXT and the
    // user messages are left to the libraries' start-up.
    m_routes = {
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
        {DM_GETDEFID, "dmGetdefid:with:"},
    };
}

}  // namespace quorvel::host
