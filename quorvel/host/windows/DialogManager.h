#pragma once

#include "quorvel/host/windows/WindowConstants.h"

namespace quorvel::host {

// The dialog manager of a MainWindow (IsDialogMessage). Before a key message reaches the
// focus window, that window is asked WM_GETDLGCODE (wParam = the key) and:
//   - DLGC_WANTALLKEYS: the message goes on unchanged;
//   - Tab / Shift+Tab (unless DLGC_WANTTAB): the focus moves to the next / previous sibling
//     that is WS_TABSTOP, visible and enabled, wrapping; a DLGC_HASSETSEL window gets
//     EM_SETSEL(0, -1); no WM_CHAR follows;
//   - arrows (unless DLGC_WANTARROWS): Left/Up to the previous, Right/Down to the next
//     window of the group (WS_GROUP starts a group), wrapping within it, skipping hidden
//     and disabled windows and ignoring WS_TABSTOP;
//   - Return: a focused push button (DLGC_DEFPUSHBUTTON or DLGC_UNDEFPUSHBUTTON) is pressed
//     with WM_COMMAND(its id, BN_CLICKED); otherwise the id DM_GETDEFID names (HIWORD
//     DC_HASDEFID), else IDOK;
//   - Escape: WM_COMMAND(IDCANCEL). Both commands are sent to the dialog even when no such
//     button exists (lParam = the button's handle, or 0);
//   - WM_CHAR without DLGC_WANTCHARS: tried as the '&' mnemonic of a sibling button or
//     static; a button is pressed, a static passes the focus to the next tab stop after it.
class DialogManager {
public:
    // True when the dialog manager handled the message (it is then not dispatched).
    static bool isDialogMessage(WindowHandle dialog, WindowHandle target, int message,
                                WParam w, LParam l);
    // The next (or previous) tab stop among the siblings of `from`, wrapping; `from` when no
    // other qualifies; 0 for a bad handle.
    static WindowHandle nextTabItem(WindowHandle from, bool previous);
    // The next (or previous) window of the group of `from` among its siblings.
    static WindowHandle nextGroupItem(WindowHandle from, bool previous);
    // WM_GETDLGCODE of a window for a key.
    static int dialogCode(WindowHandle h, int virtualKey);
    // WM_COMMAND(MAKEWPARAM(id, BN_CLICKED), the dialog's child with that id or 0).
    static void pressButton(WindowHandle dialog, int id);
};

}  // namespace quorvel::host
