#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "quorvel/host/objects/Color.h"
#include "quorvel/host/windows/SubPane.h"
#include "quorvel/host/objects/Value.h"

namespace quorvel::host {
class PressRepeater;
}

namespace quorvel {

/// The base of the library's own panes: a child window that paints itself completely and
/// takes mouse and keyboard input directly.
///
/// It gives every pane colours with a three-step resolution (an explicit colour, then the
/// colour property, then the pane's default), a small property store, a disabled look,
/// focus movement by the arrow keys and Tab, the mouse-tracking loop with a 50 ms tick, the
/// shared window class "CPSub", the window-message answers every pane shares, the layout hook
/// `reframe`, a default picture (the class name centred) and the builder protocol's defaults.
///
/// Events are fired after the pane's state is complete; see docs/events.md for what happens
/// when an application's handler throws.
class CPSubPane : public host::SubPane {
public:
    /// A pane's named values: colours kept as properties, the builder's `cpStyle`, an
    /// application's own.
    using PropertyStore = std::map<std::string, host::Value, std::less<>>;
    /// A set of event names (`supportedEvents`).
    using EventNames = std::set<std::string>;
    /// A list of class or style names, for the builder.
    using Names = std::vector<std::string>;

    CPSubPane();
    ~CPSubPane() override;
    /// The class's name as the host knows it; each pane class answers its own (the builder text
    /// and the pane catalogue use it).
    std::string className() const override { return "CPSubPane"; }
    /// The operations of the pane base by name (window-message answers, colours,
    /// `asyncControlEvent:`); each pane class answers its own table, based on its superclass's.
    static host::MethodTable& classMethods();

    // --- Class side ------------------------------------------------------------------------
    /// The events a pane of the class may fire: getContents and getPopupMenu.
    static EventNames supportedEvents();
    /// `pObject`: a new pane.
    static std::shared_ptr<CPSubPane> pObject();
    /// The library's start-up steps with the variant version "Quorvel Win32 1.2.0D".
    static void initDLL();

    // --- Colours ---------------------------------------------------------------------------
    /// The explicit foreground colour: the first step of `foreColor`'s resolution. No operation
    /// of the library sets it.
    const std::optional<host::Color>& foreColor11() const { return m_foreColor11; }
    /// The explicit background colour: the first step of `backColor`'s resolution. No operation
    /// of the library sets it.
    const std::optional<host::Color>& backColor11() const { return m_backColor11; }
    host::Color foreColor() const override;
    host::Color backColor() const override;
    /// Store the colour as the pane's `foreColor` / `backColor` property.
    void foreColor(host::Color c) override;
    /// Stores the colour as the pane's `backColor` property (without repainting).
    void backColor(host::Color c) override;
    /// The foreground colour when none is set: system colour WINDOWFRAME (black).
    virtual host::Color defaultForeColor() const;
    /// The background colour when none is set: `middleColor`; panes with a window face answer
    /// system colour WINDOW.
    virtual host::Color defaultBackColor() const;
    /// The light edge colour of the pane's own 3-D detail: ClrWhite.
    virtual host::Color lighterColor() const;
    /// The face colour of the pane's own 3-D detail: ClrPalegray.
    virtual host::Color middleColor() const;
    /// The dark edge colour of the pane's own 3-D detail: ClrBlack.
    virtual host::Color darkerColor() const;

    // --- Property store --------------------------------------------------------------------
    /// The pane's property store; absent until something is stored.
    const std::optional<PropertyStore>& properties11() const { return m_properties11; }
    /// Absent when nothing is stored under the name.
    host::Value propertyAt(const std::string& name) const;
    /// Creates the store when needed; an absent value removes the name (quietly when it is
    /// not there). Answers the pane.
    CPSubPane& propertyAtPut(const std::string& name, host::Value value);

    // --- Enable and disable ------------------------------------------------------------------
    bool disabled() const override;
    void disable() override;
    void enable() override;

    // --- Focus and keys -------------------------------------------------------------------
    /// Whether Tab stops at the pane; panes that decide otherwise (a radio button that is not
    /// selected, a bitmap pane) replace it.
    virtual bool isATabStop() const { return isWsTabstop(); }
    /// The host's entry for a key press, and the one a pane calls to pass a key on (a cell
    /// editor passes the navigation keys to its grid this way). The key goes to the pane's
    /// own handler, `paneKeyInputWithKeys`, first; a key that the handler declines falls
    /// through to the keys every pane shares: Up arrow gives the focus to the previous pane
    /// of the group, Down arrow to the next one (`focusInGroup`), Tab runs the host's focus
    /// traversal (`tabWithKeys:`); any other key is ignored. Answers the handler's answer for
    /// a key it took, else absent (the host's default processing).
    host::Value virtualKeyInputWithKeys(int virtualKey, int keys) final;
    void losingFocus() override {}
    /// Gives the focus to the next (or previous) pane of this pane's group in its tab scope.
    void focusInGroup(bool forward);
    /// A pane's own keys. The contract: answer a present value (true) for a key the pane
    /// takes, also when taking it changes nothing (an arrow at the end of a grid), so that
    /// the shared keys do not act on it as well; answer absent to decline it, and the shared
    /// keys of `virtualKeyInputWithKeys` handle it. A pane never repeats the shared keys: it
    /// declines Tab, and declines Up and Down unless it gives them a meaning of its own. The
    /// base takes no key.
    virtual host::Value paneKeyInputWithKeys(int virtualKey, int keys);
    /// The inverting dotted focus frame, in black; nothing without a graphics tool.
    void drawFocusRect(const host::Rectangle& r);

    // --- Mouse ---------------------------------------------------------------------------
    /// The cursor's position in the pane's coordinates.
    host::Point mouseLocation() const;
    /// The mouse-tracking loop: captures the mouse, starts the 50 ms timer, and runs `action`
    /// after every input event until neither mouse button is down; then kills the timer and
    /// releases the capture (also when the action throws).
    void whileMouseStillDown(const std::function<void()>& action);
    /// Press and repeat for a press made now (see PressRepeater for the timing): the press's
    /// step, then a pass on every turn of the mouse-tracking loop, until the buttons are up.
    void whileMouseStillDownRepeating(host::PressRepeater& repeater);

    // --- Geometry ---------------------------------------------------------------------------
    /// (0, 0) with the pane's extent.
    host::Rectangle rect() const;
    /// The layout hook: subclasses lay out their parts again.
    virtual void reframe() {}
    /// The host's updateRectangle, then `reframe` unless the pane has no width or height.
    void updateRectangle() override;
    /// Stores the rectangle and runs `reframe`, unless the pane already has that rectangle.
    void reframeIfNeeded(const host::Rectangle& r);
    /// Stores `rectangle` without `reframe`.
    void rectanglePrivate(const host::Rectangle& r) { rectangle(r); }
    /// A hook for the scrolling panes to update their scroll bars; nothing here.
    virtual void updateSliders() {}
    /// The clip box of the pane's graphics tool while it paints; the empty rectangle without a
    /// tool or between paints (the tool is then bound to no device).
    host::Rectangle currentClipRect() const;
    /// True while the builder draws the pane on its canvas (its rectangle is not at (0, 0)).
    bool inDramyx() const;

    // --- Drawing -------------------------------------------------------------------------
    void display() override;
    /// Paints the pane in `r` with `pen`, painting only what lies within `clip`; the base
    /// paints the default picture (`displayWithInRect`). `display` calls it with the pane's own
    /// rectangle, the builder with its design rectangle.
    virtual void displayWithInRectClipRect(host::Pen& pen, const host::Rectangle& r,
                                           const host::Rectangle& clip);
    /// The default picture: the class name centred in the rectangle.
    virtual void displayWithInRect(host::Pen& pen, const host::Rectangle& r);
    std::shared_ptr<host::Pen> getGraphicsTool() override;

    // --- Life and events ----------------------------------------------------------------------
    /// Fires getContents, then opens the window and keeps the panes that stay to the back
    /// beneath it (see `keepBackPanesBehind`).
    void open() override;
    void validate() override;
    void deactivate() override;
    /// Posts `asyncControlEvent:` with the code, handled after the current message.
    void syncControlEvent(int code) override;
    /// Handles a child control's notification after the message that brought it (see
    /// `syncControlEvent`); nothing here.
    virtual void asyncControlEvent(int code);

    // --- Window class and style -------------------------------------------------------------
    /// "CPSub", registered on first use with class style CS_DBLCLKS | CS_VREDRAW | CS_HREDRAW.
    std::string winClass() override;
    int defaultStyle() const override;
    /// The style kept by panes that have one (the `cpStyle` property), or absent. Panes that
    /// keep their style in a member of their own replace it.
    virtual host::Value cpStyle() const { return propertyAt("cpStyle"); }

    // --- Window-message answers ---------------------------------------------------------------
    /// WM_ERASEBKGND: answers 1, since every pane paints its whole rectangle itself.
    virtual host::Value wmErasebkgndWith(host::WParam w, host::LParam l);
    /// WM_GETDLGCODE: the pane wants the arrow keys and the characters (DLGC_WANTARROWS |
    /// DLGC_WANTCHARS), so the dialog manager leaves them to it.
    virtual host::Value wmGetdlgcodeWith(host::WParam w, host::LParam l);
    /// WM_LBUTTONDOWN: in an active window, a pane that is not disabled takes the focus, then
    /// gets `button1Down`; otherwise the press is not handled.
    host::Value wmLbuttondownWith(host::WParam w, host::LParam l) override;
    /// WM_TIMER (the 50 ms tick of the mouse-tracking loop): posts a `button1Move:` at the
    /// cursor's position, so a held press keeps acting while the mouse stands still.
    virtual host::Value wmTimerWith(host::WParam w, host::LParam l);

    // --- Builder protocol ---------------------------------------------------------------------
    /// A new instance of the attribute editor class, looked up by name in the global registry
    /// when asked; nullptr when the class answers none or the builder has not registered it.
    std::shared_ptr<host::Object> attributeEditor() const;
    /// The attribute editor's class name; the base answers the host's default editor.
    virtual std::optional<std::string> attributeEditorName() const;
    /// The builder: the pane kinds the builder may turn this pane into; none here.
    virtual Names mutationTypes() const;
    /// The builder: the pane kinds left out of `mutationTypes`; none here.
    virtual Names mutationExceptions() const;
    /// The builder: the kinds offered when a horizontal pane is turned into a vertical one or
    /// back; none here.
    virtual Names mutationRotationList() const;
    /// The builder: the style names the pane offers, each also an operation without arguments
    /// that selects it; none here.
    virtual Names styles() const;
    /// Sets the other pane's class-specific settings from this pane's. Nothing here.
    virtual void copySpecificsTo(CPSubPane& other) const;
    /// Takes the other pane's settings: the other pane copies them to this one.
    virtual void readSpecificsFrom(CPSubPane& other);
    /// Takes over what applies from a pane of another kind. Nothing here.
    virtual void mutateSpecificsFrom(host::Object& other);
    /// Appends the pane's own settings as source text. Nothing here.
    virtual void storeSpecificsOnIndentString(std::ostream& stream, const std::string& indent) const;
    /// The builder: whether the pane takes the focus (true here).
    virtual bool usesFocus() const { return true; }
    /// The builder: whether the pane draws text in a font that the builder lets the user choose
    /// (true here).
    virtual bool usesFont() const { return true; }
    /// The builder: whether the pane has a menu (false here).
    virtual bool usesMenu() const { return false; }
    /// The builder: whether the pane shows a title (false here).
    virtual bool usesTitle() const { return false; }
    /// The builder: whether the pane's colours can be chosen (true here).
    virtual bool usesColor() const { return true; }
    /// The builder: whether the pane has contents to edit in the builder (false here).
    virtual bool usesContents() const { return false; }
    /// The builder: whether the pane may be resized (true here).
    virtual bool changesSize() const { return true; }
    /// The builder: whether the pane may join a group of the dialog's traversal (true here).
    virtual bool isGroupable() const { return true; }
    /// The builder: whether the pane stays beneath its siblings, as a frame does (false here).
    virtual bool staysToBack() const { return false; }
    /// The builder: whether the builder sets the pane's tab stop and group bits (true here).
    virtual bool generateTabStopsAndGroups() const { return true; }
    /// The builder: whether the attribute editor offers a percentage display (false here).
    virtual bool canShowPercentage() const { return false; }
    /// The size the builder gives a new pane: `defaultSize` here.
    virtual host::Point suggestedSize() const { return defaultSize(); }
    /// The smallest size the builder allows: (8, 8) here.
    virtual host::Point minSize() const { return {8, 8}; }
    /// The size of a pane made without one: (100, 40) here.
    virtual host::Point defaultSize() const { return {100, 40}; }

    /// The host's default attribute editor class.
    static constexpr const char* HostAttributeEditor = "DXAttributeEditor";

protected:
    /// The class's table of operations by name.
    const host::MethodTable& methods() const override { return classMethods(); }
    /// Moves the sibling panes that stay to the back (`staysToBack`, the 3-D frame) beneath
    /// every other sibling, keeping their order among themselves. A new window goes to the
    /// bottom of its siblings, so a frame made before the panes it surrounds would otherwise
    /// cover them; each pane does this as it opens, which keeps the rule whatever the order
    /// of creation. Nothing moves (and nothing repaints) when the order is already right.
    void keepBackPanesBehind();

private:
    std::optional<host::Color> m_foreColor11;
    std::optional<host::Color> m_backColor11;
    std::optional<PropertyStore> m_properties11;
};

}  // namespace quorvel
