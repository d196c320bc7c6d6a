#pragma once

#include <string>

#include "quorvel/grids/CPEntryField.h"

namespace quorvel {

/// The in-place cell editor of a table editor: an entry field made off-screen with no size
/// (its owner frames it over the selected cell), that wants every key from the dialog
/// manager, moves the focus out of the table with Tab and Shift+Tab, and hands the
/// navigation keys to the table.
///
/// Navigation keys (the arrows, Home, End) go first to the table's own key handler
/// (`paneKeyInputWithKeys`), which takes the keys that move the selection (with Control)
/// and declines the rest; a declined key is the field's again and moves its caret. The
/// table's shared keys (focus to the next pane on Up and Down) never see them.
class CPChildEntryField : public CPEntryField {
public:
    /// "CPChildEntryField".
    std::string className() const override { return "CPChildEntryField"; }
    /// The field's operations by name, WM_GETDLGCODE's answer among them.
    static host::MethodTable& classMethods();

    /// Makes the window in `parent` with the field's own style unless one was set, parked
    /// (`creationRectangle`), and fills it. Answers the field, or nullptr when the window
    /// cannot be made.
    host::Window* buildWindow(host::Window* parent) override;
    /// WM_GETDLGCODE: DLGC_WANTALLKEYS (4), so that Tab and Return reach the field.
    host::Value wmGetdlgcodeWith(host::WParam w, host::LParam l);
    /// WM_CHAR: Tab gives the focus to the next tab stop beside the table (the previous
    /// one with Shift) and answers true; other characters are the entry field's.
    host::Value wmCharWith(host::WParam w, host::LParam l) override;
    /// The arrows, Home and End go to the table's key handler with the same modifiers; the
    /// table's answer is the answer (absent when it declines). Other keys: absent.
    host::Value virtualKeyInputWithKeys(int virtualKey, int keys) override;
    /// The next window after `w` among its siblings that is known to the framework, visible,
    /// enabled and a tab stop, wrapping around; `w` itself when none other is.
    static host::Window* nextDialogCtlAfter(host::Window& w);
    /// The same, going backwards.
    static host::Window* nextDialogCtlBefore(host::Window& w);

    /// Where the field is made: out of sight, with no size.
    static constexpr int ParkedAt = 10000;

protected:
    /// The class's table of operations by name (`classMethods`).
    const host::MethodTable& methods() const override { return classMethods(); }
    /// Out of sight at (10000, 10000) with no size, until the table frames it over a cell.
    host::Rectangle creationRectangle(host::Window& parentWindow) override;

private:
    static host::Window* nextTabStop(host::Window& w, int step, int wrap);
};

}  // namespace quorvel
