#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "quorvel/spin/CPSpinEditor.h"

namespace quorvel {

/// A spin box over a list of texts: one proportional, centred choice field. The upper arrow
/// and Up select the previous item, the lower arrow and Down the next one, both wrapping;
/// typing a letter jumps to the next item with that initial. Every change is reported as the
/// event `select` (never `valueChanged`).
class CPSpinButton : public CPSpinEditor {
public:
    CPSpinButton();
    /// "CPSpinButton": the class's name as the host and the builder know it.
    std::string className() const override { return "CPSpinButton"; }
    /// The class's operations by name (its settings for the builder text), based on its
    /// superclass's table.
    static host::MethodTable& classMethods();
    /// getContents, getPopupMenu and select.
    static EventNames supportedEvents();

    /// Fires the event by name, `valueChanged` as `select`.
    host::Value event(const std::string& name,
                      const std::vector<host::Value>& arguments = {}) override;
    /// Fires select.
    void valueChanged() override;
    /// The previous item (wrapping from the first to the last).
    void increment() override;
    /// The next item (wrapping from the last to the first).
    void decrement() override;

    /// The list of items (not the chosen one).
    const host::Value& contents() const;
    /// A new list (a host list value); the first item becomes the choice. Repaints while the
    /// window exists.
    void contents(const host::Value& list);
    /// The index of the chosen item, from 1.
    std::int64_t selection() const;
    /// An integer chooses by index; any other value chooses the item equal to it. HostError,
    /// the choice unchanged, for an index outside the list or an item that is not in it.
    void selection(const host::Value& indexOrItem);
    /// The chosen item, absent when the choice lies outside the list.
    host::Value selectedItem() const;

    /// `left`, `right` or `center`; HostError "Invalid Justification" for another name.
    void justification(const std::string& name);
    /// Style `leftJustified`: the text sits at the left.
    void leftJustified() { justification("left"); }
    /// Style `rightJustified`: the text sits at the right.
    void rightJustified() { justification("right"); }
    /// Style `centered`: the text is centred.
    void centered() { justification("center"); }
    /// The name leftJustified, rightJustified or centered, from the field's justification
    /// (absent counts as left); HostError "Invalid Justification" for a field given another
    /// name.
    host::Value cpStyle() const override;

    // --- Builder protocol ----------------------------------------------------------------------
    Names styles() const override;
    bool usesContents() const override { return true; }
    std::optional<std::string> attributeEditorName() const override { return "DXListEditor"; }
    void copySpecificsTo(CPSubPane& other) const override;
    void storeSpecificsOnIndentString(std::ostream& stream, const std::string& indent) const override;

protected:
    /// The class's table of operations by name (`classMethods`).
    const host::MethodTable& methods() const override { return classMethods(); }
    void fireValueChanged() override;

private:
    /// The one field, or nullptr after `fields:` with an empty list: then every operation
    /// answers as for an empty list and changes nothing.
    SpinField* field() const { return currentField().get(); }
    std::int64_t indexOf(const host::Value& indexOrItem) const;
};

}  // namespace quorvel
