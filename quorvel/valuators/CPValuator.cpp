/*
 * Keeps a valuator's value and bounds as optional integers. An absent setting reads as its default
 * and is kept that way from then on. Assignments clamp to the bounds, repaint when the window
 * exists and, through internalValue, fire events only when the value really changes. Scaling
 * between values and pixel offsets uses 64-bit floor division, for the gauges and sliders built on
 * it. The file also handles the valuator keys and the builder's method table, its mutation from
 * other panes and its store of settings.
 */
#include "quorvel/valuators/CPValuator.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "quorvel/foundation/BuilderTextWriter.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/windows/WindowConstants.h"

namespace quorvel {

using namespace host;

namespace {

std::optional<int> optionalInteger(const Value& v) {
    if (v.isAbsent()) return std::nullopt;
    return v.asInt();
}

// A reader of the method table: `value`, `min`, `max`.
MethodTable::Method integerReader(int (CPValuator::*reader)() const) {
    // Casts the receiver to a valuator and ignores any arguments.
    return [reader](Object& self, const MethodTable::Arguments&) {
        return Value((static_cast<CPValuator&>(self).*reader)());
    };
}

// A writer of the method table taking an integer or absent.
template <typename Result>
MethodTable::Method integerWriter(Result (CPValuator::*writer)(std::optional<int>)) {
    // Reads only the first argument and drops the writer's result, answering an empty Value.
    return [writer](Object& self, const MethodTable::Arguments& args) {
        (static_cast<CPValuator&>(self).*writer)(optionalInteger(args.at(0)));
        return Value();
    };
}

// A setting `name` of another pane taken over by `target` (mutateSpecificsFrom:): an integer
// or absent. Anything else (a toggle's `value` is a boolean) is an error naming the setting,
// the pane it came from and the one it was for.
std::optional<int> settingOf(Object& other, const char* name, const CPValuator& target) {
    const Value setting = other.perform(name);
    if (setting.isAbsent() || setting.isInteger()) return optionalInteger(setting);
    throw HostError::inOperation(
        "mutateSpecificsFrom:", target.className(),
        std::string("the setting ") + name + " of " + ErrorText::withArticle(other.className()) +
            " is " + ErrorText::quote(setting) + ", not an integer");
}

// `min` of another pane, or its `minimum` (and the same for the maximum): absent when it
// answers neither or answers absent.
std::optional<int> boundOf(Object& other, const char* name, const char* longName,
                           const CPValuator& target) {
    // The short name wins when the other pane answers both.
    if (other.respondsTo(name)) return settingOf(other, name, target);
    if (other.respondsTo(longName)) return settingOf(other, longName, target);
    return std::nullopt;
}

void writeUnlessDefault(BuilderTextWriter& writer, const std::string& keyword, int setting,
                        int defaultSetting) {
    // Settings equal to their default are left out of the builder text.
    if (setting != defaultSetting)
        writer.message(keyword + BuilderTextWriter::literal(static_cast<long long>(setting)));
}

std::int64_t floorDiv64(std::int64_t a, std::int64_t b) {
    // Division in C++ truncates towards zero; floor needs one less when the signs differ and there
    // is a remainder. Example: -7 / 2 truncates to -3 and is adjusted to -4.
    std::int64_t q = a / b;
    if (a % b != 0 && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

MethodTable& CPValuator::classMethods() {
    // value: and contents: answer whether the value changed, while min: and max: answer nothing;
    // the writers drop both results the same way.
    static MethodTable table(&CPSubPane::classMethods(), {
        {"value", integerReader(&CPValuator::value)},
        {"min", integerReader(&CPValuator::min)},
        {"max", integerReader(&CPValuator::max)},
        {"contents", integerReader(&CPValuator::contents)},
        {"value:", integerWriter<bool>(&CPValuator::value)},
        {"min:", integerWriter<void>(&CPValuator::min)},
        {"max:", integerWriter<void>(&CPValuator::max)},
        {"contents:", integerWriter<bool>(&CPValuator::contents)},
    });
    return table;
}

CPSubPane::EventNames CPValuator::supportedEvents() {
    EventNames names = CPSubPane::supportedEvents();
    names.insert("valueChanged");
    return names;
}

void CPValuator::initialize() {
    m_min = DefaultMin;
    m_max = DefaultMax;
    m_value = DefaultValue;
}

// --- Value and bounds ----------------------------------------------------------------------

int CPValuator::value() const {
    // The default is written back into the member, so a later bounded check sees it as set.
    if (!m_value) m_value = DefaultValue;
    return *m_value;
}

int CPValuator::min() const {
    if (!m_min) m_min = DefaultMin;
    return *m_min;
}

int CPValuator::max() const {
    if (!m_max) m_max = DefaultMax;
    return *m_max;
}

bool CPValuator::value(std::optional<int> v) {
    std::optional<int> clamped = bounded(v);
    // The comparison includes absence, so assigning the same value, or absent to absent, repaints
    // nothing and reports no change.
    if (m_value == clamped) return false;
    m_value = clamped;
    // Without a window handle there is nothing to repaint; the value is still stored.
    if (isHandleOk()) invalidateRect(invalidRect());
    return true;
}

void CPValuator::internalValue(std::optional<int> v) {
    // Only a real change fires the events, in this order: valueChanged, then valueChanging.
    if (!value(v)) return;
    event("valueChanged");
    event("valueChanging");
}

void CPValuator::min(std::optional<int> bound) {
    m_min = bound;
    // Assigning the current value again clamps it to the new bound, firing the events only if
    // clamping moved it.
    internalValue(value());
}

void CPValuator::max(std::optional<int> bound) {
    m_max = bound;
    internalValue(value());
}

std::optional<int> CPValuator::bounded(std::optional<int> v) const {
    // An absent value stays absent; an absent bound clamps nothing on its side.
    if (!v) return v;
    int r = *v;
    if (m_min) r = std::max(r, *m_min);
    // The maximum is applied last, so with crossed bounds it wins. Example: min 10, max 5 and
    // value 7 gives max(7, 10) = 10, then min(10, 5) = 5.
    if (m_max) r = std::min(r, *m_max);
    return r;
}

int CPValuator::scaledValue(int extent) const {
    // max - min can exceed int, for example from INT_MIN to INT_MAX, so it is taken in 64 bits.
    const std::int64_t range = std::int64_t(max()) - min();
    if (range == 0 || extent <= 0) return 0;
    const std::int64_t offset = floorDiv64((std::int64_t(value()) - min()) * extent, range);
    // The clamp keeps a value outside the bounds, or crossed bounds, from leaving 0..extent.
    return static_cast<int>(std::clamp<std::int64_t>(offset, 0, extent));
}

int CPValuator::valueAtOffset(int offset, int extent) const {
    // Without any extent to map there is no position, and the answer is min.
    if (extent <= 0) return min();
    const std::int64_t range = std::int64_t(max()) - min();
    // Example: offset 37 over extent 75 in 0..100 is floor(3700 / 75) + 0 = 49; saturated keeps
    // the sum within int.
    return saturated(floorDiv64(std::int64_t(offset) * range, extent) + min());
}

int CPValuator::saturated(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

Rectangle CPValuator::invalidRect() const {
    // The area inside the two-pixel border, repainted whenever the value changes.
    return rect().insetBy(2);
}

// --- Keys ------------------------------------------------------------------------------------

Value CPValuator::paneKeyInputWithKeys(int virtualKey, int) {
    // Home and End go through internalValue, so they fire the events like the arrow steps. Any
    // other key answers an empty Value, and a handled key answers true.
    switch (virtualKey) {
    case VK_UP:
    case VK_RIGHT: increment(); break;
    case VK_DOWN:
    case VK_LEFT: decrement(); break;
    case VK_HOME: internalValue(min()); break;
    case VK_END: internalValue(max()); break;
    default: return {};
    }
    return Value(true);
}

// --- Builder protocol -----------------------------------------------------------------------

std::optional<std::string> CPValuator::attributeEditorName() const {
    return "DXValuatorEditor";
}

CPSubPane::Names CPValuator::mutationTypes() const {
    return {"CPValuator", "ScrollBar"};
}

CPSubPane::Names CPValuator::mutationExceptions() const {
    return {"CPValuator", "CPGauge", "CPSlider"};
}

void CPValuator::copySpecificsTo(CPSubPane& other) const {
    auto* target = dynamic_cast<CPValuator*>(&other);
    if (!target) return;
    // The bounds are set before the value, so the value is clamped to the new range and not the
    // target's old one.
    target->min(min());
    target->max(max());
    target->value(value());
}

void CPValuator::mutateSpecificsFrom(Object& other) {
    // initialize first resets every setting, so nothing of this pane's old settings survives the
    // mutation.
    initialize();
    min(boundOf(other, "min", "minimum", *this));
    max(boundOf(other, "max", "maximum", *this));
    // A pane without a value starts at its minimum.
    if (other.respondsTo("value"))
        value(settingOf(other, "value", *this));
    else
        value(min());
}

void CPValuator::storeSpecificsOnIndentString(std::ostream& stream,
                                              const std::string& indent) const {
    BuilderTextWriter writer(stream, indent);
    writeUnlessDefault(writer, "min: ", min(), DefaultMin);
    writeUnlessDefault(writer, "max: ", max(), DefaultMax);
    // The value is written under the contents: keyword.
    writeUnlessDefault(writer, "contents: ", contents(), DefaultValue);
}

}  // namespace quorvel
