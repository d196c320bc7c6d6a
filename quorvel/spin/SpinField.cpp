/*
 * Implements one segment of a spin editor whose kind is read from its state: a list in m_choices
 * makes a choice field, a text value a static field, and an integer value a numeric field. Values
 * stored through `value` are redrawn with the parent editor's pen, font and colours, while the
 * typing paths assign m_value directly and redraw by themselves. Typing into a numeric field
 * builds an entry in state Editing, parsed by entryInteger, and completing it moves on through the
 * parent's shiftRight. Drawing clamps a numeric value into [min, max], which typing uses to finish
 * an entry early; stepping wraps choices but stops numbers at their bounds.
 */
#include "quorvel/spin/SpinField.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "quorvel/host/graphics/ClipScope.h"
#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/interface/Terminal.h"
#include "quorvel/host/objects/CaseFolding.h"
#include "quorvel/spin/CPSpinEditor.h"

namespace quorvel {

using namespace host;

namespace {

// These are the bounds used for an absent max or min in increment and decrement, so `v + 1` and `v
// - 1` are only reached inside the 64-bit range.
constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Smallest = std::numeric_limits<std::int64_t>::min();

// Whether an item's text starts with the typed letter, ignoring case for every letter that
// has one (whatever the process locale).
bool startsWithLetter(const std::u32string& text, char32_t letter) {
    // Empty text never matches.
    return !text.empty() && CaseFolding::sameLetter(text.front(), letter);
}

bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

}  // namespace

void SpinField::minMax(std::optional<std::int64_t> lower, std::optional<std::int64_t> upper) {
    m_min = lower;
    m_max = upper;
}

// --- Value and state ---------------------------------------------------------------------------

void SpinField::value(const Value& v) {
    // The same value returns early, with no redraw and no state change.
    if (v == m_value) return;
    m_value = v;
    // Only a non-integer makes the field static, and a later integer does not leave that state;
    // e.g. ":" gives width 1.
    if (!v.isInteger()) {
        m_inputState = InputState::Static;
        m_width = static_cast<double>(decodeUtf8(v.asString()).size());
    }
    display();
}

void SpinField::choices(const Value& list) {
    // The call is made for its check alone: a present non-list throws before anything is stored.
    if (list.isPresent()) list.asList();  // HostError for anything but a list
    m_choices = list;
    // Assigned directly, so there is no redraw; the first item is chosen.
    m_value = Value(1);
}

void SpinField::inputState(InputState state) {
    m_inputState = state;
    // A lone "-" only survives in Editing; leaving that state sets 0 through `value`, which
    // redraws.
    if (state != InputState::Editing && m_value == Value("-")) value(Value(0));
}

int SpinField::choiceCount() const {
    return isChoice() ? static_cast<int>(m_choices.items().size()) : 0;
}

std::string SpinField::choiceText(std::int64_t index) const {
    // Indices are 1-based; 0, negatives and indices past the end give empty text.
    if (index < 1 || index > choiceCount()) return {};
    return m_choices.items()[static_cast<std::size_t>(index - 1)].asString();
}

void SpinField::normalizeValue() {
    if (!m_value.isInteger()) return;
    std::int64_t v = m_value.asInteger();
    // Max is applied before min, so min wins when the bounds cross: with min 5 and max 3, value 10
    // goes to 3, then to 5.
    if (m_max && v > *m_max) v = *m_max;
    if (m_min && v < *m_min) v = *m_min;
    m_value = Value(static_cast<long long>(v));
}

std::int64_t SpinField::clampTo(std::int64_t lower, std::int64_t upper) {
    // integerValue parses a typed text entry first; std::clamp requires lower <= upper.
    const std::int64_t v = std::clamp(integerValue(), lower, upper);
    value(Value(static_cast<long long>(v)));
    return v;
}

std::optional<std::int64_t> SpinField::entryInteger(std::string_view text) {
    std::int64_t result = 0;
    // from_chars reads an optional '-' and then digits, stopping at the first other character, so
    // "4-" yields 4.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    (void)end;
    // Overflow gives nullopt, which typeIntoNumber rejects with a bell. No digits at all ("" or
    // "-") is invalid_argument and gives 0.
    if (error == std::errc::result_out_of_range) return std::nullopt;
    if (error != std::errc()) return 0;
    return result;
}

std::int64_t SpinField::integerValue() const {
    if (m_value.isInteger()) return m_value.asInteger();
    // A text entry that overflows counts as 0.
    if (m_value.isText()) return entryInteger(m_value.asText()).value_or(0);
    return 0;
}

std::string SpinField::valueText() const {
    return m_value.isInteger() ? std::to_string(m_value.asInteger()) : m_value.asString();
}

int SpinField::wholeWidth() const {
    // E.g. 2.0 gives 2, while a proportional 0.5 gives 0, so neither padding nor cutting applies.
    return static_cast<int>(std::floor(m_width));
}

std::string SpinField::valueString() {
    // A choice field holding a non-integer value shows nothing.
    if (choiceCount() > 0) return m_value.isInteger() ? choiceText(m_value.asInteger()) : "";
    if (!m_value.isInteger()) return m_value.asString();
    if (m_inputState == InputState::Nothing) return {};
    // This changes m_value without redrawing; typeIntoNumber relies on it to notice a clamped
    // entry.
    normalizeValue();
    std::string text = std::to_string(m_value.asInteger());
    const int width = wholeWidth();
    if (m_showLeadingZeros && width > static_cast<int>(text.size()))
        text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    // Keeps the rightmost digits: width 2 and value 123 give "23".
    if (width >= 1 && static_cast<int>(text.size()) > width) text.erase(0, text.size() - width);
    return text;
}

// --- Drawing -----------------------------------------------------------------------------

void SpinField::display() {
    // Nothing is drawn without a parent or a pen; the pen is fetched again inside doGraphics.
    if (!m_parent || !m_parent->pen()) return;
    m_parent->doGraphics([this] {
        if (auto pen = m_parent->pen()) displayAtWithClipRect(Point(), *pen, std::nullopt);
    });
}

void SpinField::displayAtWithClipRect(Point origin, Pen& pen,
                                      const std::optional<Rectangle>& clip) {
    // A field not yet laid out draws nothing.
    if (!m_rect || !m_parent) return;
    // The rectangle is narrowed by 1 at left and right; the fill below reaches back out by 1 on
    // each side, 2 above and 1 below.
    const Rectangle r = m_rect->moveBy(origin).insetBy(Rectangle(1, 0, 1, 0));
    const std::string text = valueString();
    const auto font = m_parent->font();
    const int x = textLeft(r, font->stringExtent(text).x);
    // Focus swaps the fore and back colours so the field draws inverted.
    const bool inverted = m_inputState == InputState::Focus;
    const Color textColor = inverted ? m_parent->backColor() : m_parent->foreColor();
    const Color fillColor = inverted ? m_parent->foreColor() : m_parent->backColor();

    // The clip is the editor's field area grown by (1, 2), cut further to clip when given;
    // ClipScope restores the pen's clip when it goes out of scope.
    Rectangle clipArea = m_parent->fieldRect().moveBy(origin).expandBy(Point(1, 2));
    if (clip) clipArea = clipArea.intersect(*clip);
    const Rectangle fill(r.left() - 1, r.top() - 2, r.right() + 1, r.bottom() + 1);
    ClipScope clipped(pen, clipArea);
    pen.foreColor(textColor);
    pen.backColor(fillColor);
    pen.font(font);
    pen.fill(fill);
    pen.setTextAlign(TA_LEFT | TA_TOP);
    // A transparent background lets the fill show behind the text.
    pen.setBackMode(TRANSPARENT);
    pen.displayTextAt(text, Point(x, fill.top()));
}

int SpinField::textLeft(const Rectangle& r, int textWidth) const {
    if (!m_justification || *m_justification == "left") return r.left();
    if (*m_justification == "right") return r.right() - textWidth;
    // Centring example: for r from 10 to 30 and text 8 wide, the text starts at 20 - 4 = 16.
    return r.center().x - textWidth / 2;
}

void SpinField::gettingFocus() {
    inputState(InputState::Focus);
    display();
}

void SpinField::losingFocus() {
    // Leaving Editing here turns a lone "-" into 0 before the redraw.
    inputState(InputState::Normal);
    display();
}

// --- Stepping ------------------------------------------------------------------------------

// A stored index outside the list (set by program, up to the ends of the 64-bit range) counts
// as just past the list's nearer end, so that a step comes back into the list without
// overflowing: Up from beyond the end wraps to the first item, Down to the last.
void SpinField::stepChoice(int delta) {
    const int count = choiceCount();
    if (count == 0) return;
    // The index is clamped into [0, count + 1] and then stepped. With count 2 and value 99 it
    // becomes 3, so Up gives 4, which wraps to 1, and Down gives 2. Value 0 with Down gives -1,
    // which becomes count. A non-integer value gives 1 in both directions.
    std::int64_t index = m_value.isInteger()
                             ? std::clamp<std::int64_t>(m_value.asInteger(), 0, count + 1) + delta
                             : 1;
    if (index > count) index = 1;
    if (index < 1) index = count;
    value(Value(static_cast<long long>(index)));
}

void SpinField::increment() {
    if (isChoice()) return stepChoice(1);
    const std::int64_t v = integerValue();
    // At max nothing happens and there is no wrap; the input state is kept, so an entry continues
    // from the new value.
    if (v < m_max.value_or(Largest)) value(Value(static_cast<long long>(v + 1)));
}

void SpinField::decrement() {
    if (isChoice()) return stepChoice(-1);
    const std::int64_t v = integerValue();
    if (v > m_min.value_or(Smallest)) value(Value(static_cast<long long>(v - 1)));
}

// --- Typing ---------------------------------------------------------------------------------

void SpinField::characterInput(char32_t ch) {
    if (isChoice())
        chooseByInitial(ch);
    else
        typeIntoNumber(ch);
}

void SpinField::chooseByInitial(char32_t ch) {
    const int count = choiceCount();
    if (count == 0) return;
    // The search starts after the current item; a non-integer value starts from 1.
    const std::int64_t start = m_value.isInteger() ? m_value.asInteger() : 1;
    std::int64_t index = start;
    // At most one round: an index outside the list never comes back to itself.
    for (int tried = 0; tried < count; ++tried) {
        // The index wraps past the last item to 1; a start outside the list (0 or 99) lands on 1
        // first.
        index = index >= count ? 1 : index + 1;
        const std::u32string text = decodeUtf8(choiceText(index));
        if (startsWithLetter(text, ch)) break;
        if (index == start) break;
    }
    const std::u32string text = decodeUtf8(choiceText(index));
    // With no match the field keeps its start: for AM/PM at 1, typing 'p' gives 2, while 'x' stays
    // at 1.
    if (!startsWithLetter(text, ch)) index = start;
    value(Value(static_cast<long long>(index)));
}

void SpinField::typeIntoNumber(char32_t ch) {
    // '-' is accepted at any position; a later one, as in "4-", parses away to 4.
    if (!isDigit(ch) && ch != U'-') {
        Terminal::bell();
        return;
    }
    const char typed = static_cast<char>(ch);
    if (!inEdit()) {
        // Direct assignment: the text "-" stays in Editing instead of becoming static, and the
        // redraw comes from display below.
        m_value = typed == '-' ? Value("-") : Value(typed - '0');
        m_inputState = InputState::Editing;
        m_charactersTyped = 1;
    } else {
        // E.g. "4" + '2' gives 42, and "-" + '5' gives -5.
        const std::string entry = valueText() + typed;
        auto number = entryInteger(entry);
        if (!number) {  // the entry would not fit in 64 bits
            Terminal::bell();
            return;
        }
        m_value = Value(static_cast<long long>(*number));
        ++m_charactersTyped;
    }
    // display normalizes m_value, so a difference means the entry was clamped and completes at
    // once. Otherwise the entry completes when the count equals width, e.g. after two characters
    // for width 2.
    const Value typedValue = m_value;
    display();
    if (!(m_value == typedValue) || m_charactersTyped == m_width) completeEntry();
}

void SpinField::completeEntry() {
    inputState(InputState::Focus);
    display();
    // Without a parent, completing only sets the state and redraws.
    if (m_parent) m_parent->shiftRight();
}

void SpinField::backspace() {
    if (!inEdit()) return;
    std::string entry = valueText();
    // E.g. "42" becomes "4", giving 4, and "-5" becomes "-", giving 0 through `value`.
    if (!entry.empty()) entry.pop_back();
    if (entry.empty()) {
        // Erasing the last character leaves state Nothing, which shows empty text while the value
        // is 0; it is assigned directly and redrawn.
        m_inputState = InputState::Nothing;
        m_value = Value(0);
        display();
        return;
    }
    value(Value(static_cast<long long>(entryInteger(entry).value_or(0))));
}

}  // namespace quorvel
