#pragma once

#include <set>
#include <string>

#include "quorvel/host/windows/EntryField.h"

namespace quorvel {

/// A single-line entry field that tells the user's edits from the program's: it fires
/// `textChanged` for every change of its text except the one its own `setContents:` makes.
///
/// The program's change is told apart where it happens. Setting the text sends EN_CHANGE to
/// the parent while `setContents:` runs, and the parent hands the code back at once
/// (`syncControlEvent:`); that one notification is dropped there, before it is queued as
/// `asyncControlEvent:`. So the flag `justSetContents` covers exactly the program's change:
/// a `setContents:` that makes no notification (no window yet) leaves nothing behind that
/// would swallow the user's first edit, and two `setContents:` in a row queue nothing. Every
/// EN_CHANGE that reaches `asyncControlEvent:` is the user's (typing, deleting, pasting).
///
/// It also reads its text back into `value` when it loses the focus, can select all its
/// text, and takes a fixed rectangle, an operation or nothing as its framing.
class CPEntryField : public host::EntryField {
public:
    /// "CPEntryField".
    std::string className() const override { return "CPEntryField"; }
    /// The field's operations by name.
    static host::MethodTable& classMethods();
    /// The events the field fires: textChanged and losingFocus.
    static std::set<std::string> supportedEvents();

    /// True only while the field's own `setContents:` is setting the text.
    bool justSetContents() const { return m_justSetContents; }
    /// Sets the text as the program's change: no `textChanged` follows from it.
    void setContents(const std::string& text);
    /// Selects the whole text.
    void selectAll();
    /// Always false: the field keeps no modified state of its own.
    bool modified() const { return false; }

    /// EN_CHANGE (0x0300) fires `textChanged`; every other code is ignored.
    void asyncControlEvent(int code) override;
    /// Drops the EN_CHANGE of the field's own `setContents:`; queues every other code.
    void syncControlEvent(int code) override;
    /// WM_KILLFOCUS: `losingFocus` and its event, then `value` := the text shown and the
    /// selection collapsed to the start. Answers absent.
    host::Value wmKillfocusWith(host::WParam w, host::LParam l) override;

protected:
    /// The class's table of operations by name (`classMethods`).
    const host::MethodTable& methods() const override { return classMethods(); }

private:
    bool m_justSetContents = false;
};

}  // namespace quorvel
