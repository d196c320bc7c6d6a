#pragma once

#include <cstdint>

#include "quorvel/host/objects/Point.h"

namespace quorvel::host {

// The numbers of the window system: handles, message parameters, messages, styles, keys and
// the dialog manager's codes. They keep their Win32 values, because the panes and the
// applications pass them as numbers (a message routed by number, a style tested bit by bit).

// A window handle; 0 is the null handle and never names a window.
using WindowHandle = int;
inline constexpr WindowHandle NullHandle = 0;
// Message parameters and results.
using WParam = std::int64_t;
using LParam = std::int64_t;
using LResult = std::int64_t;

// --- Messages -------------------------------------------------------------------------
inline constexpr int WM_CREATE = 0x0001;
inline constexpr int WM_DESTROY = 0x0002;
inline constexpr int WM_MOVE = 0x0003;
inline constexpr int WM_SIZE = 0x0005;
inline constexpr int WM_ACTIVATE = 0x0006;
inline constexpr int WM_SETFOCUS = 0x0007;
inline constexpr int WM_KILLFOCUS = 0x0008;
inline constexpr int WM_ENABLE = 0x000A;
inline constexpr int WM_SETREDRAW = 0x000B;
inline constexpr int WM_SETTEXT = 0x000C;
inline constexpr int WM_GETTEXT = 0x000D;
inline constexpr int WM_GETTEXTLENGTH = 0x000E;
inline constexpr int WM_PAINT = 0x000F;
inline constexpr int WM_CLOSE = 0x0010;
inline constexpr int WM_ERASEBKGND = 0x0014;
inline constexpr int WM_SHOWWINDOW = 0x0018;
inline constexpr int WM_SETCURSOR = 0x0020;
inline constexpr int WM_MOUSEACTIVATE = 0x0021;
inline constexpr int WM_DRAWITEM = 0x002B;
inline constexpr int WM_MEASUREITEM = 0x002C;
inline constexpr int WM_VKEYTOITEM = 0x002E;
inline constexpr int WM_CHARTOITEM = 0x002F;
inline constexpr int WM_SETFONT = 0x0030;
inline constexpr int WM_GETFONT = 0x0031;
inline constexpr int WM_NCHITTEST = 0x0084;
inline constexpr int WM_NCPAINT = 0x0085;
inline constexpr int WM_GETDLGCODE = 0x0087;
inline constexpr int WM_NCMOUSEMOVE = 0x00A0;
inline constexpr int WM_NCLBUTTONDOWN = 0x00A1;
inline constexpr int WM_NCLBUTTONUP = 0x00A2;
inline constexpr int WM_NCLBUTTONDBLCLK = 0x00A3;
inline constexpr int WM_NCRBUTTONDOWN = 0x00A4;
inline constexpr int WM_NCRBUTTONUP = 0x00A5;
inline constexpr int WM_NCRBUTTONDBLCLK = 0x00A6;
inline constexpr int WM_KEYDOWN = 0x0100;
inline constexpr int WM_KEYUP = 0x0101;
inline constexpr int WM_CHAR = 0x0102;
inline constexpr int WM_COMMAND = 0x0111;
inline constexpr int WM_TIMER = 0x0113;
inline constexpr int WM_HSCROLL = 0x0114;
inline constexpr int WM_VSCROLL = 0x0115;
inline constexpr int WM_MOUSEMOVE = 0x0200;
inline constexpr int WM_LBUTTONDOWN = 0x0201;
inline constexpr int WM_LBUTTONUP = 0x0202;
inline constexpr int WM_LBUTTONDBLCLK = 0x0203;
inline constexpr int WM_RBUTTONDOWN = 0x0204;
inline constexpr int WM_RBUTTONUP = 0x0205;
inline constexpr int WM_RBUTTONDBLCLK = 0x0206;
// The wheel: the high word of wParam is the signed distance, WHEEL_DELTA per notch.
inline constexpr int WM_MOUSEWHEEL = 0x020A;
inline constexpr int WHEEL_DELTA = 120;
inline constexpr int WM_CAPTURECHANGED = 0x0215;
inline constexpr int WM_USER = 0x0400;
// The dialog manager's question to a dialog for its default button.
inline constexpr int DM_GETDEFID = WM_USER + 0;
inline constexpr int DM_SETDEFID = WM_USER + 1;
// HIWORD of a DM_GETDEFID answer that holds an identifier.
inline constexpr int DC_HASDEFID = 0x534B;
// Edit control: select a range (0, -1 selects everything).
inline constexpr int EM_SETSEL = 0x00B1;
// Button notification carried by WM_COMMAND.
inline constexpr int BN_CLICKED = 0;

// --- Window styles ----------------------------------------------------------------------
// Styles are 32-bit words kept in an int, so WS_POPUP is negative.
inline constexpr int WS_OVERLAPPED = 0x00000000;
inline constexpr int WS_POPUP = static_cast<int>(0x80000000u);
inline constexpr int WS_CHILD = 0x40000000;
inline constexpr int WS_MINIMIZE = 0x20000000;
inline constexpr int WS_VISIBLE = 0x10000000;
inline constexpr int WS_DISABLED = 0x08000000;
inline constexpr int WS_CLIPSIBLINGS = 0x04000000;
inline constexpr int WS_CLIPCHILDREN = 0x02000000;
inline constexpr int WS_CAPTION = 0x00C00000;
inline constexpr int WS_BORDER = 0x00800000;
inline constexpr int WS_DLGFRAME = 0x00400000;
inline constexpr int WS_VSCROLL = 0x00200000;
inline constexpr int WS_HSCROLL = 0x00100000;
inline constexpr int WS_SYSMENU = 0x00080000;
inline constexpr int WS_THICKFRAME = 0x00040000;
inline constexpr int WS_GROUP = 0x00020000;
inline constexpr int WS_TABSTOP = 0x00010000;
inline constexpr int WS_EX_CLIENTEDGE = 0x00000200;

// Class styles.
inline constexpr int CS_VREDRAW = 0x0001;
inline constexpr int CS_HREDRAW = 0x0002;
inline constexpr int CS_DBLCLKS = 0x0008;

// GetWindowLong / SetWindowLong indexes.
inline constexpr int GWL_EXSTYLE = -20;
inline constexpr int GWL_STYLE = -16;
inline constexpr int GWL_ID = -12;
inline constexpr int GWL_USERDATA = -21;

// GetWindow relationships.
inline constexpr int GW_HWNDFIRST = 0;
inline constexpr int GW_HWNDLAST = 1;
inline constexpr int GW_HWNDNEXT = 2;
inline constexpr int GW_HWNDPREV = 3;
inline constexpr int GW_OWNER = 4;
inline constexpr int GW_CHILD = 5;

// SetWindowPos places in the z-order (real handles start far above them).
inline constexpr WindowHandle HWND_TOP = 0;
inline constexpr WindowHandle HWND_BOTTOM = 1;

// Hit-test codes answered to WM_NCHITTEST.
inline constexpr int HTERROR = -2;
inline constexpr int HTTRANSPARENT = -1;
inline constexpr int HTNOWHERE = 0;
inline constexpr int HTCLIENT = 1;
inline constexpr int HTHSCROLL = 6;
inline constexpr int HTVSCROLL = 7;
inline constexpr int HTBORDER = 18;

// Mouse-message key flags (wParam).
inline constexpr int MK_LBUTTON = 0x0001;
inline constexpr int MK_RBUTTON = 0x0002;
inline constexpr int MK_SHIFT = 0x0004;
inline constexpr int MK_CONTROL = 0x0008;

// --- Virtual keys -----------------------------------------------------------------------
inline constexpr int VK_LBUTTON = 0x01;
inline constexpr int VK_RBUTTON = 0x02;
inline constexpr int VK_BACK = 0x08;
inline constexpr int VK_TAB = 0x09;
inline constexpr int VK_RETURN = 0x0D;
inline constexpr int VK_SHIFT = 0x10;
inline constexpr int VK_CONTROL = 0x11;
inline constexpr int VK_MENU = 0x12;
inline constexpr int VK_CAPITAL = 0x14;
inline constexpr int VK_ESCAPE = 0x1B;
inline constexpr int VK_SPACE = 0x20;
inline constexpr int VK_PRIOR = 0x21;
inline constexpr int VK_NEXT = 0x22;
inline constexpr int VK_END = 0x23;
inline constexpr int VK_HOME = 0x24;
inline constexpr int VK_LEFT = 0x25;
inline constexpr int VK_UP = 0x26;
inline constexpr int VK_RIGHT = 0x27;
inline constexpr int VK_DOWN = 0x28;
inline constexpr int VK_INSERT = 0x2D;
inline constexpr int VK_DELETE = 0x2E;
inline constexpr int VK_NUMPAD0 = 0x60;
inline constexpr int VK_MULTIPLY = 0x6A;
inline constexpr int VK_ADD = 0x6B;
inline constexpr int VK_SUBTRACT = 0x6D;
inline constexpr int VK_DECIMAL = 0x6E;
inline constexpr int VK_DIVIDE = 0x6F;
inline constexpr int VK_F1 = 0x70;
inline constexpr int VK_F12 = 0x7B;
inline constexpr int VK_OEM_1 = 0xBA;        // ;:
inline constexpr int VK_OEM_PLUS = 0xBB;     // =+
inline constexpr int VK_OEM_COMMA = 0xBC;    // ,<
inline constexpr int VK_OEM_MINUS = 0xBD;    // -_
inline constexpr int VK_OEM_PERIOD = 0xBE;   // .>
inline constexpr int VK_OEM_2 = 0xBF;        // /?
inline constexpr int VK_OEM_3 = 0xC0;        // `~
inline constexpr int VK_OEM_4 = 0xDB;        // [{
inline constexpr int VK_OEM_5 = 0xDC;        // \|
inline constexpr int VK_OEM_6 = 0xDD;        // ]}
inline constexpr int VK_OEM_7 = 0xDE;        // '"

// MapVirtualKey map types.
inline constexpr int MAPVK_VK_TO_CHAR = 2;

// The modifier keys passed to `virtualKeyInput:withKeys:` and `tabWithKeys:` (bits).
inline constexpr int ShiftKey = 1;
inline constexpr int ControlKey = 2;
inline constexpr int AltKey = 4;

// Character codes the panes compare with (WM_CHAR and `controlKeyInput:`).
inline constexpr int Bs = 8;
inline constexpr int TabKey = 9;
inline constexpr int LfKey = 10;
inline constexpr int ReturnKey = 13;
inline constexpr int EscapeKey = 27;
inline constexpr int SpaceKey = 32;

// --- Dialog manager ---------------------------------------------------------------------
inline constexpr int DLGC_WANTARROWS = 0x0001;
inline constexpr int DLGC_WANTTAB = 0x0002;
inline constexpr int DLGC_WANTALLKEYS = 0x0004;
inline constexpr int DLGC_WANTMESSAGE = 0x0004;
inline constexpr int DLGC_HASSETSEL = 0x0008;
inline constexpr int DLGC_DEFPUSHBUTTON = 0x0010;
inline constexpr int DLGC_UNDEFPUSHBUTTON = 0x0020;
inline constexpr int DLGC_RADIOBUTTON = 0x0040;
inline constexpr int DLGC_WANTCHARS = 0x0080;
inline constexpr int DLGC_STATIC = 0x0100;
inline constexpr int DLGC_BUTTON = 0x2000;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// --- Scroll bars --------------------------------------------------------------------------
inline constexpr int SB_HORZ = 0;
inline constexpr int SB_VERT = 1;
inline constexpr int SB_CTL = 2;
// The codes in the low word of WM_HSCROLL / WM_VSCROLL.
inline constexpr int SB_LINEUP = 0;
inline constexpr int SB_LINEDOWN = 1;
inline constexpr int SB_PAGEUP = 2;
inline constexpr int SB_PAGEDOWN = 3;
inline constexpr int SB_THUMBPOSITION = 4;
inline constexpr int SB_THUMBTRACK = 5;
inline constexpr int SB_TOP = 6;
inline constexpr int SB_BOTTOM = 7;
inline constexpr int SB_ENDSCROLL = 8;

// --- System metrics -----------------------------------------------------------------------
inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CXVSCROLL = 2;
inline constexpr int SM_CYHSCROLL = 3;
inline constexpr int SM_CYCAPTION = 4;
inline constexpr int SM_CXBORDER = 5;
inline constexpr int SM_CYBORDER = 6;
inline constexpr int SM_CYVTHUMB = 9;
inline constexpr int SM_CXHTHUMB = 10;
inline constexpr int SM_CYVSCROLL = 20;
inline constexpr int SM_CXHSCROLL = 21;
inline constexpr int SM_CXDOUBLECLK = 36;
inline constexpr int SM_CYDOUBLECLK = 37;
inline constexpr int SM_CXEDGE = 45;
inline constexpr int SM_CYEDGE = 46;

// --- Errors (GetLastError) ----------------------------------------------------------------
inline constexpr int ERROR_INVALID_WINDOW_HANDLE = 1400;
inline constexpr int ERROR_CANNOT_FIND_WND_CLASS = 1407;
inline constexpr int ERROR_TLW_WITH_WSCHILD = 1406;
inline constexpr int ERROR_CLASS_ALREADY_EXISTS = 1410;
inline constexpr int ERROR_CLASS_DOES_NOT_EXIST = 1411;
inline constexpr int ERROR_INVALID_PARAMETER = 87;

// --- Packing of message parameters ---------------------------------------------------------
constexpr int loWord(std::int64_t v) { return static_cast<int>(v & 0xFFFF); }
constexpr int hiWord(std::int64_t v) { return static_cast<int>((v >> 16) & 0xFFFF); }
constexpr std::int64_t makeLong(int low, int high) {
    return static_cast<std::int64_t>((static_cast<std::uint32_t>(high & 0xFFFF) << 16) |
                                     static_cast<std::uint32_t>(low & 0xFFFF));
}
// A mouse message's lParam: client x and y as signed 16-bit halves.
constexpr LParam pointToLParam(Point p) { return makeLong(p.x, p.y); }
constexpr Point lParamToPoint(LParam l) {
    return {static_cast<std::int16_t>(loWord(l)), static_cast<std::int16_t>(hiWord(l))};
}

}  // namespace quorvel::host
