#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "quorvel/foundation/CPSubPane.h"
#include "quorvel/spin/SpinField.h"

namespace quorvel {

/// A pane that edits a value made of spin fields shown side by side in a sunken text box,
/// with a column of two small arrow buttons at the right: the upper one steps the current
/// field up, the lower one down.
///
/// Input:
///   - a press on an editable field makes it current; a press on an arrow steps at once, then
///     auto-repeats while held (see `buttonPushedInRectMethod`); a double click is a press;
///   - characters go to the current field (digits and "-" into numbers, initials pick choices);
///   - Left and Right move between the editable fields, Up and Down step, Home and End set the
///     current field to its bounds, Tab moves the focus on;
///   - the event `valueChanged` follows every step and every character that leaves no entry in
///     progress. Setting values by program fires nothing.
///
/// The editor creates no fields itself; the date, time and numeric editors and the spin
/// button make theirs, and a caller may give any list with `fields:`.
class CPSpinEditor : public CPSubPane {
public:
    /// The editor's fields, left to right.
    using Fields = std::vector<std::shared_ptr<SpinField>>;
    /// A bound of a numeric field: absent for none.
    using Bound = std::optional<std::int64_t>;

    CPSpinEditor();
    ~CPSpinEditor() override;
    /// "CPSpinEditor": the class's name as the host and the builder know it.
    std::string className() const override { return "CPSpinEditor"; }
    /// The class's operations by name (its settings for the builder text), based on its
    /// superclass's table.
    static host::MethodTable& classMethods();
    /// The base pane's events and valueChanged.
    static EventNames supportedEvents();

    // --- Fields ------------------------------------------------------------------------------
    /// The fields, left to right, static separators included.
    const Fields& fields() const { return m_fields; }
    /// Stores the list (each field's parent becomes this editor); the first editable field
    /// becomes current.
    void fields(Fields list);
    /// Always an editable (non-static) field of `fields`, or nullptr while there is none.
    const std::shared_ptr<SpinField>& currentField() const { return m_currentField; }

    /// The current field's value and bounds. Setting the value fires no event.
    host::Value contents() const;
    /// Sets the current field's value (a number, or a choice's index) and redraws it. No event;
    /// nothing without a current field.
    void contents(const host::Value& v);
    /// The current field's smallest value (absent for none, or without a current field).
    Bound min() const;
    /// Sets the current field's smallest value.
    void min(Bound v);
    /// The current field's largest value (absent for none, or without a current field).
    Bound max() const;
    /// Sets the current field's largest value.
    void max(Bound v);

    /// Step the current field; the date and time editors carry into the other parts.
    virtual void increment();
    /// Steps the current field down (see `increment`).
    virtual void decrement();
    /// A hook run by name; nothing here (the spin button reports a selection).
    virtual void valueChanged() {}

    // --- Geometry ----------------------------------------------------------------------------
    /// The width in pixels of the arrow buttons at the right end.
    static constexpr int buttonWidth() { return 17; }
    /// Upper arrow (W - 17, 0) to (W, H // 2 + 1); lower arrow (W - 17, H // 2 - 1) to (W, H):
    /// they share two rows, where a press counts as the lower arrow.
    host::Rectangle incrementRect() const;
    /// The lower arrow's rectangle (see `incrementRect`).
    host::Rectangle decrementRect() const;
    /// Where the fields are laid out: (4, 6) to (W - 21, H - 5).
    host::Rectangle fieldRect() const;
    /// Lays the fields out side by side in `fieldRect`: fixed fields at their natural width
    /// plus 2 pixels, proportional fields sharing what is left.
    void reframe() override;
    void displayWithInRectClipRect(host::Pen& pen, const host::Rectangle& r,
                                   const host::Rectangle& clip) override;

    // --- Input ---------------------------------------------------------------------------------
    /// A press on an editable field makes it current; the pane takes the focus; a press on an
    /// arrow steps the current field and repeats while held (`buttonPushedInRectMethod`).
    void button1Down(host::Point p) override;
    /// A double click acts as a press, so quick clicks on an arrow step once each.
    void button1DoubleClick(host::Point p) override { button1Down(p); }
    // Auto-repeat while an arrow is held, `method` being `increment` or `decrement`: press
    // and repeat (host::PressRepeater) with the pointer inside `r` as the part. Every step
    // calls the operation (virtual, so a subclass's step runs) and fires valueChanged.
    /// A step operation of the editor (`increment` or `decrement`).
    using Step = void (CPSpinEditor::*)();
    /// Auto-repeat while an arrow is held: the step at once, again after 300 ms and then every
    /// 50 ms while the pointer stays inside `r` (host::PressRepeater); every step calls
    /// `method` (virtual, so a subclass's step runs) and fires valueChanged.
    void buttonPushedInRectMethod(const host::Rectangle& r, Step method);
    host::Value characterInput(char32_t ch) override;
    host::Value paneKeyInputWithKeys(int virtualKey, int keys) override;
    /// Move to the nearest editable field after / before the current one; nothing at the end.
    void shiftLeft();
    /// Moves to the nearest editable field after the current one; nothing at the end.
    void shiftRight();
    void gettingFocus() override;
    void losingFocus() override;

    // --- Builder protocol ----------------------------------------------------------------------
    host::Point suggestedSize() const override;
    host::Point minSize() const override;
    /// The largest size the builder allows: (30000, font height + 8).
    virtual host::Point maxSize() const;
    Names mutationTypes() const override;
    Names mutationExceptions() const override;

protected:
    /// The class's table of operations by name (`classMethods`).
    const host::MethodTable& methods() const override { return classMethods(); }

    /// Computes `contents` for its side effect: the date and time editors clamp their parts
    /// there. The base has nothing to clamp.
    virtual void checkContents() {}
    /// Whether an entry is still being typed, so that a character fires no event yet: the
    /// current field is in state `editing`.
    virtual bool entryInProgress() const;
    /// Fires the event that reports a change of value.
    virtual void fireValueChanged();
    /// Makes `field` current; when it is another field, the old one loses the focus look and
    /// the new one gets it.
    void moveCurrentTo(const std::shared_ptr<SpinField>& field);
    /// Makes `field` current without the focus handling of `moveCurrentTo` unless the pane
    /// has the focus (then only one field is shown inverted).
    void takeCurrent(const std::shared_ptr<SpinField>& field);
    /// Stores a new list of fields (their parent becomes this editor; fields left out lose
    /// it) and keeps the current field as it is; the caller sees to it that the current
    /// field stays in the list.
    void fieldsKeepingCurrent(Fields list);
    /// While the window exists: lay out again and repaint the whole pane.
    void layOutAgain();
    /// A field whose parent is this editor.
    std::shared_ptr<SpinField> newField(double width, std::optional<std::string> justification,
                                        bool leadingZeros = false);
    /// A static field showing `text`.
    std::shared_ptr<SpinField> newStaticField(const std::string& text,
                                              std::optional<std::string> justification);
    /// Bounds as host values (absent for none) and back.
    static host::Value boundValue(Bound bound);
    /// A bound read from a host value: absent stays absent, an integer is the bound; any other
    /// value raises HostError.
    static Bound boundFrom(const host::Value& v);

private:
    int naturalWidth(SpinField& field) const;
    /// The painting steps draw in the pane's own coordinates.
    /// The pane's face, the sunken text box and the two raised arrow buttons.
    void paintBoxAndButtons(host::Pen& pen) const;
    /// The arrow pictures, ANDed onto the buttons so that their white stays the face colour.
    void paintArrows(host::Pen& pen) const;
    void paintFields(host::Pen& pen, const host::Rectangle& clip) const;
    void pressArrow(const host::Rectangle& arrow, Step method);
    void setToBound(const Bound& bound);

    Fields m_fields;
    std::shared_ptr<SpinField> m_currentField;
};

}  // namespace quorvel
