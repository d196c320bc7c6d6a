/*
 * Implements the spin editor: a list of fields laid out left to right and one current editable
 * field that receives steps, characters and the focus look. Presses, keys and characters pick or
 * step the current field and then call `fireValueChanged`, which subclasses redirect; setting
 * values or bounds by program goes straight to the field and fires nothing. `reframe` places the
 * fields inside `fieldRect`, and painting draws the box, arrow buttons and fields in pane
 * coordinates. The current field has to stay among the stored fields so that the shift and click
 * logic can find it.
 */
#include "quorvel/spin/CPSpinEditor.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/graphics/BitmapDictionary.h"
#include "quorvel/host/graphics/ClipScope.h"
#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/PenStateScope.h"
#include "quorvel/host/windows/PressRepeater.h"

namespace quorvel {

using namespace host;

MethodTable& CPSpinEditor::classMethods() {
    // Built once as a function-local static on top of the base pane's table; `min` and `max` are
    // exposed only as readers.
    static MethodTable table(&CPSubPane::classMethods(), {
        {"increment", MethodTable::action(&CPSpinEditor::increment)},
        {"decrement", MethodTable::action(&CPSpinEditor::decrement)},
        {"shiftLeft", MethodTable::action(&CPSpinEditor::shiftLeft)},
        {"shiftRight", MethodTable::action(&CPSpinEditor::shiftRight)},
        {"valueChanged", MethodTable::action(&CPSpinEditor::valueChanged)},
        {"min", MethodTable::reader(&CPSpinEditor::min)},
        {"max", MethodTable::reader(&CPSpinEditor::max)},
    });
    return table;
}

CPSpinEditor::CPSpinEditor() = default;

CPSpinEditor::~CPSpinEditor() {
    // The fields are shared pointers that can outlive the editor, so each one's parent is cleared
    // to stop it reaching back into a destroyed pane.
    for (const auto& field : m_fields) field->parent(nullptr);
}

CPSubPane::EventNames CPSpinEditor::supportedEvents() {
    EventNames names = CPSubPane::supportedEvents();
    names.insert("valueChanged");
    return names;
}

// --- Fields ----------------------------------------------------------------------------------

void CPSpinEditor::fields(Fields list) {
    fieldsKeepingCurrent(std::move(list));
    // Static separators are skipped: the first editable field becomes current, or nullptr when the
    // list is empty or all static.
    auto first = std::find_if(m_fields.begin(), m_fields.end(),
                              [](const auto& field) { return !field->isStatic(); });
    takeCurrent(first == m_fields.end() ? nullptr : *first);
}

void CPSpinEditor::fieldsKeepingCurrent(Fields list) {
    // A field taken out no longer draws on this editor nor reaches back into it.
    for (const auto& field : m_fields)
        if (std::find(list.begin(), list.end(), field) == list.end()) field->parent(nullptr);
    for (const auto& field : list) field->parent(this);
    // Removed fields lose their parent before the new list replaces the old one, because after
    // that they can no longer be reached from here.
    m_fields = std::move(list);
}

Value CPSpinEditor::contents() const {
    return m_currentField ? m_currentField->value() : Value();
}

void CPSpinEditor::contents(const Value& v) {
    if (m_currentField) m_currentField->value(v);
}

CPSpinEditor::Bound CPSpinEditor::min() const {
    return m_currentField ? m_currentField->min() : std::nullopt;
}

void CPSpinEditor::min(Bound v) {
    if (m_currentField) m_currentField->min(v);
}

CPSpinEditor::Bound CPSpinEditor::max() const {
    return m_currentField ? m_currentField->max() : std::nullopt;
}

void CPSpinEditor::max(Bound v) {
    if (m_currentField) m_currentField->max(v);
}

void CPSpinEditor::increment() {
    if (m_currentField) m_currentField->increment();
}

void CPSpinEditor::decrement() {
    if (m_currentField) m_currentField->decrement();
}

void CPSpinEditor::moveCurrentTo(const std::shared_ptr<SpinField>& field) {
    // The same field again does nothing, so the focus look is never toggled off and on.
    if (field == m_currentField) return;
    if (m_currentField) m_currentField->losingFocus();
    m_currentField = field;
    if (m_currentField) m_currentField->gettingFocus();
}

void CPSpinEditor::takeCurrent(const std::shared_ptr<SpinField>& field) {
    // Without the pane's focus no field shows the focus look, so the field is only stored.
    if (haveFocus())
        moveCurrentTo(field);
    else
        m_currentField = field;
}

void CPSpinEditor::layOutAgain() {
    if (!isHandleOk()) return;
    reframe();
    invalidateRect();
}

std::shared_ptr<SpinField> CPSpinEditor::newField(double width,
                                                  std::optional<std::string> justification,
                                                  bool leadingZeros) {
    auto field = std::make_shared<SpinField>();
    field->parent(this);
    field->width(width);
    field->justification(std::move(justification));
    field->showLeadingZeros(leadingZeros);
    return field;
}

std::shared_ptr<SpinField> CPSpinEditor::newStaticField(const std::string& text,
                                                        std::optional<std::string> justification) {
    auto field = newField(0, std::move(justification));
    field->value(Value(text));
    return field;
}

Value CPSpinEditor::boundValue(Bound bound) {
    return bound ? Value(static_cast<long long>(*bound)) : Value();
}

CPSpinEditor::Bound CPSpinEditor::boundFrom(const Value& v) {
    // An absent value is no bound; anything else goes through `asInteger`.
    if (v.isAbsent()) return std::nullopt;
    return v.asInteger();
}

void CPSpinEditor::fireValueChanged() {
    event("valueChanged");
}

// --- Geometry ---------------------------------------------------------------------------------

Rectangle CPSpinEditor::incrementRect() const {
    const Point e = extent();
    // Example W = 100, H = 24: upper (83, 0) to (100, 13), lower (83, 11) to (100, 24); rows 11
    // and 12 belong to both.
    return Rectangle(e.x - buttonWidth(), 0, e.x, e.y / 2 + 1);
}

Rectangle CPSpinEditor::decrementRect() const {
    const Point e = extent();
    return Rectangle(e.x - buttonWidth(), e.y / 2 - 1, e.x, e.y);
}

Rectangle CPSpinEditor::fieldRect() const {
    const Point e = extent();
    // Extent (W - 17, H + 1) inset by (4, 6) on each side; for 100 × 24 this gives (4, 6) to (79,
    // 19), 75 pixels wide.
    return Rectangle::originExtent(Point(), Point(e.x - buttonWidth(), e.y + 1))
        .insetBy(Point(4, 6));
}

int CPSpinEditor::naturalWidth(SpinField& field) const {
    const auto& f = *font();
    // Static text takes its string's width, a choice field its widest choice, and any other field
    // `width` times the width of the digit 0, e.g. 4 × 7 = 28 pixels.
    if (field.isStatic()) return f.stringWidth(field.valueString());
    if (field.isChoice()) {
        int widest = 0;
        for (int i = 1; i <= field.choiceCount(); ++i)
            widest = std::max(widest, f.stringWidth(field.choiceText(i)));
        return widest;
    }
    return static_cast<int>(std::lround(field.width() * f.charWidth(U'0')));
}

void CPSpinEditor::reframe() {
    std::vector<int> widths(m_fields.size(), 0);
    int total = 0;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        // Fields with width below 1 are proportional and take nothing in this first pass; the
        // others reserve their natural width plus 2.
        if (m_fields[i]->width() < 1) continue;
        widths[i] = naturalWidth(*m_fields[i]) + 2;
        total += widths[i];
    }
    const Rectangle r = fieldRect();
    // The free room is negative when the fixed fields overflow the area; proportional fields then
    // get 0 through the max below.
    const int free = r.width() - total;
    int x = r.left();
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        SpinField& field = *m_fields[i];
        int width = widths[i];
        if (field.width() < 1)
            width = std::max(0, static_cast<int>(std::lround(field.width() * free)));
        // Each field spans the full height of `fieldRect` and starts where the previous one ended.
        field.rect(Rectangle::originExtent(Point(x, r.top()), Point(width, r.height())));
        x += width;
    }
}

// --- Painting ---------------------------------------------------------------------------------

void CPSpinEditor::displayWithInRectClipRect(Pen& pen, const Rectangle& r, const Rectangle& clip) {
    // The pen is shifted to the pane origin for the rest of this call and the clip moved into the
    // same coordinates, so the steps below draw from (0, 0).
    PenStateScope paneCoordinates(pen, r.origin);
    const Rectangle paneClip = clip.moveBy(-r.origin);
    pen.font(font());
    paintBoxAndButtons(pen);
    pen.backColor(middleColor());
    pen.foreColor(foreColor());
    // In the builder the fields go first and the arrows after them keep to the builder's
    // clip; live the fields go last, over the arrows' column edge.
    if (inDramyx()) {
        paintFields(pen, paneClip);
        ClipScope clipped(pen, paneClip);
        paintArrows(pen);
    } else {
        paintArrows(pen);
        paintFields(pen, paneClip);
    }
}

void CPSpinEditor::paintBoxAndButtons(Pen& pen) const {
    const Rectangle pane = rect();
    const Rectangle up = incrementRect();
    const Rectangle down = decrementRect();
    const Color middle = middleColor();
    pen.fillColor(pane, backColor());
    pen.foreColor(middle);
    pen.drawRectangle(pane);
    // Width W - 16: the sunken box reaches one pixel into the arrow column, so the two borders
    // share a line.
    const Rectangle textBox =
        Rectangle::originExtent(pane.origin, Point(pane.width() - (up.width() - 1), pane.height()));
    pen.drawRectangle(textBox);
    pen.drawRect3DDepthStyle(textBox, 1, "in");
    // The buttons are filled and raised after the text box, so they paint over its right edge.
    pen.fillColor(up, middle);
    pen.fillColor(down, middle);
    pen.drawRect3DDepthStyle(up, 1, "out");
    pen.drawRect3DDepthStyle(down, 1, "out");
}

void CPSpinEditor::paintArrows(Pen& pen) const {
    const std::pair<const char*, Rectangle> arrows[] = {{"littleUpArrow", incrementRect()},
                                                        {"littleDownArrow", decrementRect()}};
    for (const auto& [name, button] : arrows) {
        auto bitmap = BitmapDictionary::global()->sysAt(name);
        // A missing system bitmap leaves that button blank.
        if (!bitmap) continue;
        // Centred with floor division: a 17 × 13 button and a 7 × 4 bitmap give offset (5, 4).
        const Point at = button.origin + (button.extent() - bitmap->extent()).floorDivBy(2);
        pen.copyBitmapFromAtRule(*bitmap, bitmap->boundingBox(), at, SRCAND);
    }
}

void CPSpinEditor::paintFields(Pen& pen, const Rectangle& clip) const {
    for (const auto& field : m_fields) field->displayAtWithClipRect(Point(), pen, clip);
}

// --- Mouse --------------------------------------------------------------------------------------

void CPSpinEditor::button1Down(Point p) {
    for (const auto& field : m_fields) {
        // Static fields and fields not yet laid out never become current; if several rectangles
        // contain the point, the last one wins.
        if (field->isStatic() || !field->rect() || !field->rect()->containsPoint(p)) continue;
        if (field != m_currentField && m_currentField) m_currentField->losingFocus();
        m_currentField = field;
    }
    // When the pane already has the focus, a newly current field that lacks the focus look gets it
    // here.
    if (haveFocus() && m_currentField &&
        m_currentField->inputState() != SpinField::InputState::Focus)
        m_currentField->gettingFocus();
    setFocus();
    // The lower arrow is tested first, so a press in the two shared rows steps down.
    if (decrementRect().containsPoint(p))
        pressArrow(decrementRect(), &CPSpinEditor::decrement);
    else if (incrementRect().containsPoint(p))
        pressArrow(incrementRect(), &CPSpinEditor::increment);
}

void CPSpinEditor::pressArrow(const Rectangle& arrow, Step method) {
    // The face inset by 1 is inverted before and after the repeat loop, so the button looks
    // pressed while held and is restored afterwards.
    auto invert = [this, face = arrow.insetBy(1)] {
        doGraphics([this, &face] { pen()->reverse(face); });
    };
    invert();
    buttonPushedInRectMethod(arrow, method);
    invert();
}

void CPSpinEditor::buttonPushedInRectMethod(const Rectangle& r, Step method) {
    PressRepeater repeater([this, &r] { return r.containsPoint(mouseLocation()); },
                           [this, method] {
                               (this->*method)();
                               fireValueChanged();
                           });
    whileMouseStillDownRepeating(repeater);
}

// --- Keys and characters ------------------------------------------------------------------------

Value CPSpinEditor::characterInput(char32_t ch) {
    // Without a current field the character is dropped.
    if (!m_currentField) return {};
    m_currentField->characterInput(ch);
    // While the field is still in an entry there is no check and no event; once the entry ends,
    // `checkContents` runs first, so that subclasses clamp before the event reports the value.
    if (!entryInProgress()) {
        checkContents();
        fireValueChanged();
    }
    return {};
}

bool CPSpinEditor::entryInProgress() const {
    return m_currentField && m_currentField->inEdit();
}

void CPSpinEditor::setToBound(const Bound& bound) {
    // An absent bound or no current field does nothing and fires no event.
    if (!m_currentField || !bound) return;
    m_currentField->value(Value(static_cast<long long>(*bound)));
    m_currentField->display();
    fireValueChanged();
}

Value CPSpinEditor::paneKeyInputWithKeys(int virtualKey, int) {
    switch (virtualKey) {
    // Left and Right only move between fields and fire no event.
    case VK_LEFT:
        shiftLeft();
        break;
    case VK_RIGHT:
        shiftRight();
        break;
    case VK_UP:
        increment();
        fireValueChanged();
        break;
    case VK_DOWN:
        decrement();
        fireValueChanged();
        break;
    case VK_HOME:
        setToBound(min());
        break;
    case VK_END:
        setToBound(max());
        break;
    default:
        // Any other key answers an absent value and is left unhandled here; handled keys answer
        // true.
        return {};
    }
    return Value(true);
}

void CPSpinEditor::shiftRight() {
    auto at = std::find(m_fields.begin(), m_fields.end(), m_currentField);
    // Without a current field (nullptr is never in the list) there is no move.
    if (at == m_fields.end()) return;
    auto next = std::find_if(std::next(at), m_fields.end(),
                             [](const auto& field) { return !field->isStatic(); });
    if (next != m_fields.end()) moveCurrentTo(*next);
}

void CPSpinEditor::shiftLeft() {
    // Reverse iterators make the search run leftward from the current field, skipping static
    // fields.
    auto at = std::find(m_fields.rbegin(), m_fields.rend(), m_currentField);
    if (at == m_fields.rend()) return;
    auto previous = std::find_if(std::next(at), m_fields.rend(),
                                 [](const auto& field) { return !field->isStatic(); });
    if (previous != m_fields.rend()) moveCurrentTo(*previous);
}

void CPSpinEditor::gettingFocus() {
    if (m_currentField) m_currentField->gettingFocus();
}

void CPSpinEditor::losingFocus() {
    // The field drops its focus look before the base pane's own focus handling.
    if (m_currentField) m_currentField->losingFocus();
    CPSubPane::losingFocus();
}

// --- Builder protocol ---------------------------------------------------------------------------

Point CPSpinEditor::suggestedSize() const {
    // The suggested, minimum and maximum sizes all use font height + 8, so the three agree on one
    // height.
    return Point(100, font()->height() + 8);
}

Point CPSpinEditor::minSize() const {
    // At least the 17-pixel arrow column plus 4, i.e. 21 pixels wide.
    return Point(buttonWidth() + 4, font()->height() + 8);
}

Point CPSpinEditor::maxSize() const {
    return Point(30000, font()->height() + 8);
}

CPSubPane::Names CPSpinEditor::mutationTypes() const {
    return {"EntryField", "StaticText", "Toggle", "CPSpinEditor"};
}

CPSubPane::Names CPSpinEditor::mutationExceptions() const {
    return {"CPChildEntryField", "Toggle", "CPSpinEditor"};
}

}  // namespace quorvel
