#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "quorvel/host/objects/Point.h"
#include "quorvel/host/objects/Rectangle.h"
#include "quorvel/host/objects/Value.h"

namespace quorvel::host {
class Pen;
}

namespace quorvel {

class CPSpinEditor;

/// One segment of a spin editor: a number, a choice out of a list, or a fixed piece of text
/// such as the "/" between the parts of a date. It is a plain object, not a window: the
/// editor that owns it lays it out (`rect`), sends it keys, characters and arrow steps, and
/// lends it its graphics tool, font and colours for drawing.
///
/// The kind follows from the members: choices present make a choice field whose value is the
/// 1-based index of the chosen item; an integer value without choices makes a numeric field;
/// a text value (set with `value:`) makes a static field.
///
/// Typing into a numeric field builds an entry: the first accepted character replaces the
/// value and puts the field in state `editing`; later digits append. The entry completes when
/// as many characters as the field's `width` have been typed, or at once when the redraw had
/// to clamp the value into [min, max]; the field then asks its editor to move on to the next
/// editable field. See docs/spin-editors.md for how malformed entries ("4-", a lone "-") are
/// read.
class SpinField {
public:
    /// How a field takes input: `Static` shows a fixed text (a separator) and takes none;
    /// `Normal` shows its value; `Focus` shows it inverted as the editor's current field;
    /// `Editing` holds an entry being typed; `Nothing` shows nothing (an entry erased by
    /// Backspace).
    enum class InputState { Static, Normal, Focus, Editing, Nothing };

    SpinField() = default;
    SpinField(const SpinField&) = delete;
    SpinField& operator=(const SpinField&) = delete;

    // --- Plain accessors: they store or answer the member and do nothing else --------------
    /// Where the field is drawn in its editor's coordinates, absent before the editor lays it
    /// out.
    const std::optional<host::Rectangle>& rect() const { return m_rect; }
    /// Sets where the field is drawn (the editor's `reframe` does).
    void rect(const std::optional<host::Rectangle>& r) { m_rect = r; }
    /// 1 or more: a fixed field that many characters wide (for a numeric field also the count
    /// that completes an entry and the digits shown). Below 1: a proportional field taking
    /// that share of the free width. A new field has 0: it takes no room until it is given a
    /// width.
    double width() const { return m_width; }
    /// Sets the width (see `width`), without laying out again.
    void width(double w) { m_width = w; }
    /// The field's value: an integer (a number or, in a choice field, the index of the chosen
    /// item), or a text in a static field.
    const host::Value& value() const { return m_value; }
    /// Absent counts as left; every name other than left and right centres the text.
    const std::optional<std::string>& justification() const { return m_justification; }
    /// Sets the justification (left, right; any other name centres); no redraw.
    void justification(std::optional<std::string> name) { m_justification = std::move(name); }
    /// The list of items (a host list value) or absent.
    const host::Value& choices() const { return m_choices; }
    /// The smallest value of a numeric field, absent for none.
    const std::optional<std::int64_t>& min() const { return m_min; }
    /// Sets the smallest value, without clamping the present one.
    void min(std::optional<std::int64_t> v) { m_min = v; }
    /// The largest value of a numeric field, absent for none.
    const std::optional<std::int64_t>& max() const { return m_max; }
    /// Sets the largest value, without clamping the present one.
    void max(std::optional<std::int64_t> v) { m_max = v; }
    /// Sets both bounds, without clamping the present value.
    void minMax(std::optional<std::int64_t> lower, std::optional<std::int64_t> upper);
    /// Whether a number is shown with leading zeros to the field's width.
    bool showLeadingZeros() const { return m_showLeadingZeros; }
    /// Shows numbers with leading zeros (or not); no redraw.
    void showLeadingZeros(bool on) { m_showLeadingZeros = on; }
    /// Sets the editor the field belongs to (its drawing and its moving on go through it).
    void parent(CPSpinEditor* editor) { m_parent = editor; }
    /// Absent in a new field, which behaves as `normal`.
    const std::optional<InputState>& inputState() const { return m_inputState; }
    /// How many characters the entry in progress has taken.
    int charactersTyped() const { return m_charactersTyped; }

    // --- Operations with behaviour ---------------------------------------------------------
    /// Stores a new value and redraws; the same value again does nothing. A value that is not
    /// an integer (a text) makes the field static, as wide as the text.
    void value(const host::Value& v);
    /// Stores the list and chooses its first item, without redrawing. HostError when the
    /// argument is neither absent nor a list.
    void choices(const host::Value& list);
    /// Stores the state; leaving `editing` turns a lone "-" into 0.
    void inputState(InputState state);
    /// Whether the field is static (a fixed text that takes no input).
    bool isStatic() const { return m_inputState == InputState::Static; }
    /// Whether an entry is being typed (state `Editing`).
    bool inEdit() const { return m_inputState == InputState::Editing; }
    /// Whether the field chooses among the items of a list.
    bool isChoice() const { return m_choices.isList(); }
    /// The number of items of a choice field; 0 for a numeric field.
    int choiceCount() const;
    /// The text form of item i (1-based), or empty outside the list.
    std::string choiceText(std::int64_t index) const;
    /// Clamps an integer value into [min, max] (min wins when min > max), without redrawing.
    void normalizeValue();
    /// Sets the value (`integerValue`) clamped into [lower, upper] through `value:` and
    /// answers it. The editors clamp the parts of a date or time this way.
    std::int64_t clampTo(std::int64_t lower, std::int64_t upper);
    /// The value as a number: an integer as it is; a typed entry's text by the rule of
    /// `entryInteger`; any other value 0.
    std::int64_t integerValue() const;
    /// The text shown: the chosen item; a number with leading zeros and cut to `width`;
    /// nothing in state `nothing`; a static field's text. A numeric value is clamped into
    /// [min, max] first, so every redraw clamps.
    std::string valueString();

    /// Draws with the editor's graphics tool at origin (0, 0) with no extra clip.
    void display();
    /// Draws the field moved by `origin` with `pen`, clipped to the editor's field area and,
    /// when given, to `clip`, within the pen's own clip. The pen's clip is as before
    /// afterwards, so that what the editor draws next is not cut to this field; the colours,
    /// font and modes stay as the field set them.
    void displayAtWithClipRect(host::Point origin, host::Pen& pen,
                               const std::optional<host::Rectangle>& clip);
    /// Takes the focus look (state `Focus`, drawn inverted).
    void gettingFocus();
    /// Leaves the focus look (state `Normal`) and redraws.
    void losingFocus();

    /// Choice field: the next or previous item, wrapping. Numeric field: one up to `max` or
    /// one down to `min`, no wrap. The state is kept, so an entry in progress continues from
    /// the stepped value.
    void increment();
    /// See `increment`.
    void decrement();
    /// A typed character: a choice field chooses the next item whose text begins with it; a
    /// numeric field takes a digit or a leading "-" into the entry (see the class comment).
    void characterInput(char32_t ch);
    /// Removes the last character of the entry in progress; the last one erased leaves the
    /// field showing nothing with value 0. Nothing outside an entry.
    void backspace();

    /// The integer an entry's text denotes: an optional "-" then digits. A malformed text
    /// denotes the number of its longest well-formed beginning ("4-" is 4, "-" and "" are 0).
    /// nullopt when the number does not fit in 64 bits.
    static std::optional<std::int64_t> entryInteger(std::string_view text);

private:
    void stepChoice(int delta);
    void chooseByInitial(char32_t ch);
    void typeIntoNumber(char32_t ch);
    void completeEntry();
    std::string valueText() const;
    /// Where the text starts in r under the justification.
    int textLeft(const host::Rectangle& r, int textWidth) const;
    int wholeWidth() const;

    std::optional<host::Rectangle> m_rect;
    double m_width = 0.0;
    host::Value m_value;
    std::optional<InputState> m_inputState;
    std::optional<std::string> m_justification;
    host::Value m_choices;
    std::optional<std::int64_t> m_min;
    std::optional<std::int64_t> m_max;
    bool m_showLeadingZeros = false;
    CPSpinEditor* m_parent = nullptr;
    int m_charactersTyped = 0;
};

}  // namespace quorvel
