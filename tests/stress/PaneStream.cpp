/*
 * Drives one pane class through a seeded random stream of actions and checks the host between
 * steps. run() opens a window holding the pane, with a second pane of the same class kept aside,
 * then loops step(). act() rolls one of eleven action kinds inside attempt(), which arms the
 * watchdog and sorts exceptions into counted host errors, expected handler throws and failures.
 * Every supported event funnels into onEvent(), whose behaviour handlerAction() switches, so
 * handlers may close the window, throw or re-enter the pane; step() reopens a closed window.
 * stepFault() checks between steps, and finish() with leakFault() compares resource counts at the
 * end.
 */
#include "stress/PaneStream.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <typeinfo>

#include "quorvel/grids/CPCLBField.h"
#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/windows/WindowConstants.h"
#include "stress/CrashReport.h"
#include "stress/StressOptions.h"

namespace quorvel::stress {

using host::MouseButton;
using host::Notifier;
using host::Point;
using host::Rectangle;
using host::Value;

namespace {

// What a handler throws on purpose; the stream expects it back from the pump.
struct HandlerThrow : std::runtime_error {
    HandlerThrow() : std::runtime_error("a handler threw on purpose") {}
};

// Frames the pane is given when a window opens or a Mutate handler runs, inside the 300 by 200
// window.
const std::vector<Rectangle>& placements() {
    static const std::vector<Rectangle> rects = {
        {20, 20, 160, 44}, {10, 10, 250, 150}, {30, 30, 60, 50}, {0, 0, 300, 200},
        {40, 20, 70, 180}, {5, 60, 290, 90}};
    return rects;
}

// The four arrow keys are listed twice, so they are picked more often.
const std::vector<int>& virtualKeys() {
    using namespace host;
    static const std::vector<int> keys = {
        VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_END, VK_PRIOR, VK_NEXT, VK_TAB,
        VK_RETURN, VK_ESCAPE, VK_SPACE, VK_BACK, VK_DELETE, VK_INSERT, VK_F1, VK_ADD,
        VK_SUBTRACT, VK_MULTIPLY, VK_DIVIDE, VK_DECIMAL, VK_NUMPAD0 + 5, VK_OEM_MINUS,
        VK_OEM_PLUS, VK_OEM_PERIOD, VK_OEM_COMMA, VK_OEM_1, VK_OEM_2, '0', '1', '5', '9',
        'A', 'M', 'P', 'Z', VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT};
    return keys;
}

struct Modifier {
    int key;
    const char* name;
};

// Three empty sets make a key without modifiers the most common pick.
const std::vector<std::vector<Modifier>>& modifierSets() {
    using namespace host;
    static const std::vector<std::vector<Modifier>> sets = {
        {}, {}, {}, {{VK_SHIFT, "Shift"}}, {{VK_CONTROL, "Ctrl"}}, {{VK_MENU, "Alt"}},
        {{VK_SHIFT, "Shift"}, {VK_CONTROL, "Ctrl"}}};
    return sets;
}

// Includes control codes, lone surrogates (0xD800, 0xDFFF) and values past the Unicode range
// (0x110000, 0xFFFFFFFF).
const std::vector<char32_t>& characters() {
    static const std::vector<char32_t> codes = {
        U'0', U'3', U'7', U'9', U'a', U'A', U'p', U'M', U'-', U'+', U'.', U',', U':', U'/',
        U' ', U'\r', U'\b', U'\t', 27, 0, 0x7F, U'\xE9', U'\xC9', U'\xE4', U'\xD6', 0x0130,
        0x03A3, 0x4E2D, 0x1F600, 0xD800, 0xDFFF, 0x110000, 0xFFFFFFFF};
    return codes;
}

// Includes "13:61" and a 22-digit run, too long for any 64-bit integer.
const std::vector<std::string>& typedTexts() {
    static const std::vector<std::string> texts = {
        "12", "0099", "am", "PM", "13:61", "\xC3\xA9t\xC3\xA9", "\xC3\x84r", "\xFF\xFE\xFD",
        "\xC3", "\xE2\x82", "9999999999999999999999", "-5", "a1b2"};
    return texts;
}

// Steps cluster around 50 and 300, with one below and one above each.
const std::vector<std::int64_t>& clockSteps() {
    static const std::vector<std::int64_t> steps = {0, 1, 10, 49, 50, 51, 120, 299, 300,
                                                    301, 350, 600, 1000, 5000, 60000};
    return steps;
}

std::string pointText(Point p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

std::string rectText(const Rectangle& r) {
    return "(" + std::to_string(r.left()) + ", " + std::to_string(r.top()) + ", " +
           std::to_string(r.right()) + ", " + std::to_string(r.bottom()) + ")";
}

// The argument count of a keyword selector: "at:put:" gives 2 and "contents" gives 0.
int colons(const std::string& selector) {
    int n = 0;
    for (char c : selector) n += c == ':';
    return n;
}

}  // namespace

// m_random starts from the seed given to the crash report, so the same seed repeats the same
// draws.
PaneStream::PaneStream(const StressSubject& entry, std::uint64_t seed)
    : m_entry(entry), m_seed(seed), m_random(seed) {}

PaneStream::~PaneStream() = default;

// --- Running ---------------------------------------------------------------------------------

PaneStream::Result PaneStream::run(int steps) {
    // The start counts are taken after freshHost(), and every later check compares against them.
    CrashReport::stream(m_entry.className, m_seed);
    freshHost();
    m_atStart = ResourceCounts::now();
    // Step 0 names the opening of the window in the crash record.
    m_step = 0;
    begin("opening the window");
    attempt([this] { openWindow(); });
    // Stops at the first failure, after which m_step is one past the failing step. A failure in
    // step 12 leaves m_step at 13, so done is 12; a failure while opening gives done 0.
    for (m_step = 1; m_step <= steps && !m_failure; ++m_step) step();
    const int done = m_step - 1;
    if (m_failure)
        m_failure = "step " + std::to_string(done) + ": " + m_action + ": " + *m_failure;
    else
        finish(done);
    // Runs on both paths, so nothing the stream holds survives into the next stream.
    dropReferences();
    freshHost();
    return {done, m_hostErrors, m_events, m_failure};
}

// One action, the checks between steps, and a new window when a handler closed the old one.
void PaneStream::step() {
    // A CloseWindow or CloseThenThrow handler may have closed the window during the action. The
    // new window then opens with Quiet handlers, so it is not closed again at once.
    act();
    if (!m_failure) m_failure = stepFault();
    if (m_failure || paneIsOpen()) return;
    begin(m_action + ", then opening a new window");
    m_mode = HandlerMode::Quiet;
    attempt([this] { openWindow(); });
}

// Closes the window and counts what is left alive.
void PaneStream::finish(int done) {
    begin("closing the window at the end");
    closeWindow();
    // The leak check runs only when closing succeeded, and a failure from either gets the step
    // count prefixed.
    if (!m_failure) m_failure = leakFault();
    if (m_failure) m_failure = "after step " + std::to_string(done) + ": " + *m_failure;
}

void PaneStream::openWindow() {
    // A window still open is closed first; m_pane and m_other are then replaced by fresh
    // instances.
    if (m_window) closeWindow();
    m_window = std::make_shared<host::MainWindow>();
    m_window->frame(Rectangle(0, 0, 300, 200));
    m_window->open();
    // m_other is a second instance of the class, used as the "another pane" argument and as the
    // target of copySpecificsTo.
    m_pane = m_entry.make();
    m_other = m_entry.make();
    // The selectors are split only for the first window: those without a colon become readers, the
    // rest setters.
    if (m_setters.empty()) {
        for (const std::string& selector : m_pane->selectors())
            (selector.find(':') == std::string::npos ? m_readers : m_setters).push_back(selector);
    }
    // Handlers are attached before the pane joins the window, so events fired while it opens
    // already reach onEvent.
    listen();
    m_pane->framingBlock(m_random.pick(placements()));
    m_window->addSubpane(m_pane);
    pump();
}

void PaneStream::closeWindow() {
    if (!m_window) return;
    try {
        m_window->close();
        Notifier::run();
    } catch (const HandlerThrow&) {
        // A handler fired while the window closes (the focus leaving the pane) throws: the
        // throw comes back to the caller, but only once the window and the pane are gone.
        if (!m_failure && (m_window->isHandleOk() || m_pane->isHandleOk()))
            m_failure = "a handler's throw kept the closing window open";
        // Runs the pump again after the interrupted run, with its own host errors and throws
        // caught.
        pump();
    } catch (const std::exception& e) {
        if (!m_failure) m_failure = std::string("closing the window threw: ") + e.what();
    }
}

bool PaneStream::paneIsOpen() const {
    // The window's handle shows whether a handler closed it.
    return m_window && m_window->isHandleOk();
}

// Every event the class may fire answers through one handler whose behaviour the stream
// changes as it goes.
void PaneStream::listen() {
    for (const std::string& name : m_entry.supportedEvents) {
        // On a chance(50) roll getContents gets no handler, so the pane is driven both with and
        // without an answer to it.
        if (name == "getContents" && m_random.chance(50)) continue;
        m_pane->when(name, [this] { onEvent(); });
    }
}

void PaneStream::onEvent() {
    ++m_events;
    // While a Reenter or Mutate handler is working, the events it triggers are counted but do
    // nothing, so no handler runs inside itself.
    if (m_inHandler) return;
    switch (m_mode) {
    case HandlerMode::Quiet: return;
    case HandlerMode::Throw: throw HandlerThrow();
    case HandlerMode::CloseWindow: m_window->close(); return;
    case HandlerMode::CloseThenThrow: m_window->close(); throw HandlerThrow();
    case HandlerMode::Reenter: {
        m_inHandler = true;
        std::string label;
        // Performs a random setter with hostile arguments from inside the pane's own event. Its
        // host errors are swallowed without being counted.
        const std::string& selector = m_random.pick(m_setters);
        auto arguments = hostileArguments(selector, colons(selector), label);
        try {
            m_pane->perform(selector, arguments);
        } catch (const host::HostError&) {
        }
        m_inHandler = false;
        return;
    }
    case HandlerMode::Mutate:
        m_inHandler = true;
        // Disables the pane, gives it a random 24-bit colour, or reframes it and resizes it
        // against the window's rectangle so that the new frame takes effect.
        switch (m_random.below(3)) {
        case 0: m_pane->disable(); break;
        case 1: m_pane->backColor(static_cast<host::Color>(m_random.below(0x1000000))); break;
        default:
            m_pane->framingBlock(m_random.pick(placements()));
            m_pane->resize(m_window->rectangle());
        }
        m_inHandler = false;
        return;
    }
}

// Runs the pump; host errors are answers, and so is the throw of a handler.
void PaneStream::pump() {
    try {
        Notifier::run();
    } catch (const host::HostError& e) {
        noteHostError(e);
    } catch (const HandlerThrow&) {
    }
}

// --- Actions ---------------------------------------------------------------------------------

void PaneStream::begin(const std::string& action) {
    // Recorded for the crash report before the action runs, so a fault inside it prints this text.
    m_action = action;
    CrashReport::step(m_step, action);
    if (StressOptions::current().verbose) std::cout << "  step " << m_step << ": " << action << "\n";
}

void PaneStream::noteHostError(const host::HostError& e) {
    ++m_hostErrors;
    if (StressOptions::current().verbose) std::cout << "    host error: " << std::string(e.what()).substr(0, 160) << "\n";
}

void PaneStream::act() {
    // The bands set the weights out of 100: mouse 27, wheel 3, keys 14, characters 8, clock 8,
    // resizing 5, setters 15, contents 4, readers 6, builder 3, handlers 7.
    const int roll = m_random.below(100);
    attempt([&] {
        if (roll < 27) mouseAction();
        else if (roll < 30) wheelAction();
        else if (roll < 44) keyAction();
        else if (roll < 52) characterAction();
        else if (roll < 60) clockAction();
        else if (roll < 65) resizeAction();
        else if (roll < 80) setterAction();
        else if (roll < 84) contentAction();
        else if (roll < 90) readerAction();
        else if (roll < 93) builderAction();
        else handlerAction();
    });
}

// Runs a step under the watchdog. Host errors and the handlers' own throws are answers;
// anything else is the stream's failure.
void PaneStream::attempt(const std::function<void()>& step) {
    // The 60-second alarm covers only this step; disarming afterwards keeps time spent between
    // steps from counting as a hang.
    CrashReport::armWatchdog(60);
    const auto start = std::chrono::steady_clock::now();
    try {
        step();
    } catch (const host::HostError& e) {
        noteHostError(e);
    } catch (const HandlerThrow&) {
    } catch (const std::exception& e) {
        // typeid(e).name() gives the implementation's name for the dynamic type, so the failure
        // shows which exception escaped.
        m_failure = std::string("unexpected ") + typeid(e).name() + ": " + e.what();
    } catch (...) {
        m_failure = "unexpected exception of an unknown kind";
    }
    CrashReport::disarmWatchdog();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (seconds > 0.1 && StressOptions::current().verbose)
        std::cout << "    slow: " << seconds << " s\n";
}

Point PaneStream::somewhere() {
    // A pane without a handle is aimed at with a 100 by 40 extent.
    const Point e = m_pane->isHandleOk() ? m_pane->extent() : Point(100, 40);
    // Case 0 may land up to 30 outside the pane, case 1 picks a corner, and the other six cases
    // stay inside. For a 160 by 24 pane, case 1 gives (0,0), (159,0), (0,23) or (159,23); std::max
    // keeps the upper bound at 0 for an empty extent.
    switch (m_random.below(8)) {
    case 0: return {m_random.between(-30, e.x + 30), m_random.between(-30, e.y + 30)};
    case 1: return {m_random.chance(50) ? 0 : e.x - 1, m_random.chance(50) ? 0 : e.y - 1};
    default:
        return {m_random.between(0, std::max(0, e.x - 1)), m_random.between(0, std::max(0, e.y - 1))};
    }
}

MouseButton PaneStream::someButton() {
    return m_random.chance(80) ? MouseButton::Left : MouseButton::Right;
}

std::string PaneStream::at(Point p, MouseButton button) const {
    return (button == MouseButton::Left ? std::string("left at ") : std::string("right at ")) +
           pointText(p);
}

void PaneStream::mouseAction() {
    auto& script = Notifier::script();
    // The script's events are stamped from the current millisecond clock.
    script.at(Notifier::millisecondClockValue());
    const Point p = somewhere();
    const MouseButton button = someButton();
    const host::Window& target = *m_pane;
    switch (m_random.below(7)) {
    case 0:
        begin("press " + at(p, button));
        script.press(target, p, button);
        break;
    case 1:
        begin("release " + at(p, button));
        script.release(target, p, button);
        break;
    case 2:
        begin("move to " + pointText(p));
        script.move(target, p);
        break;
    case 3: {
        const int gap = m_random.pick(std::vector<int>{0, 100, 400, 600});
        begin("double click " + at(p, button) + " " + std::to_string(gap) + " ms apart");
        script.click(target, p, button).wait(gap).click(target, p, button);
        break;
    }
    case 4: {
        const Point q = somewhere();
        const int hold = m_random.pick(std::vector<int>{0, 60, 299, 350, 1200});
        begin("drag " + at(p, button) + " to " + pointText(q) + " over " +
              std::to_string(hold) + " ms");
        // The hold is split around the move, so a 350 ms drag presses, waits 175, moves, waits 175
        // and releases.
        script.press(target, p, button).wait(hold / 2).move(target, q).wait(hold / 2)
            .release(target, q, button);
        break;
    }
    case 5: {
        const int hold = m_random.pick(std::vector<int>{50, 320, 800});
        begin("hold " + at(p, button) + " for " + std::to_string(hold) + " ms");
        script.press(target, p, button).wait(hold).release(target, p, button);
        break;
    }
    default:
        begin("click " + at(p, button));
        script.click(target, p, button);
    }
    pump();
}

// Turns of the wheel, a notch or a part of one either way, and the ends of the 16 bits
// the message carries; the wheel goes to the focus window, most often the pane.
void PaneStream::wheelAction() {
    static const std::vector<int> deltas = {120, -120, 240, -360, 1, -1, 40, 1200, -1200,
                                            32767, -32768, 0};
    const int delta = m_random.pick(deltas);
    begin("turn the wheel " + std::to_string(delta));
    if (m_random.chance(80)) m_pane->setFocus();
    auto& script = Notifier::script();
    script.at(Notifier::millisecondClockValue());
    script.wheel(delta);
    pump();
}

void PaneStream::keyAction() {
    // A chance(10) roll takes any code from between(0, 255) instead of the table.
    const int key = m_random.chance(10) ? m_random.between(0, 255) : m_random.pick(virtualKeys());
    const auto& modifiers = m_random.pick(modifierSets());
    std::string label = "key ";
    for (const Modifier& m : modifiers) label += std::string(m.name) + "+";
    // The modifiers come first, then the key in two hex digits. Shift+Ctrl with VK_TAB gives "key
    // Shift+Ctrl+0x09".
    begin(label + "0x" + [&] {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02X", key);
        return std::string(hex);
    }());
    if (m_random.chance(30)) m_pane->setFocus();
    auto& script = Notifier::script();
    script.at(Notifier::millisecondClockValue());
    for (const Modifier& m : modifiers) script.keyDown(m.key);
    // The modifiers go down before the key and come up after it, and a held key stays down 700 ms
    // before its key-up.
    if (m_random.chance(10)) script.keyDown(key).wait(700).keyUp(key);   // held: auto-repeat
    else script.key(key);
    for (const Modifier& m : modifiers) script.keyUp(m.key);
    pump();
}

void PaneStream::characterAction() {
    auto& script = Notifier::script();
    script.at(Notifier::millisecondClockValue());
    if (m_random.chance(30)) m_pane->setFocus();
    if (m_random.chance(40)) {
        const std::string& text = m_random.pick(typedTexts());
        begin("type " + std::to_string(text.size()) + " bytes " +
              [&] {
                  std::string hex;
                  char b[4];
                  // Each byte prints as two hex digits, so "-5" gives 2D35.
                  for (unsigned char c : text) std::snprintf(b, sizeof b, "%02X", c), hex += b;
                  return hex;
              }());
        script.type(text);
    } else {
        const char32_t c = m_random.pick(characters());
        begin("character U+" + std::to_string(static_cast<unsigned long>(c)));
        script.character(c);
    }
    pump();
}

void PaneStream::clockAction() {
    const std::int64_t ms = m_random.pick(clockSteps());
    begin("advance the clock " + std::to_string(ms) + " ms");
    try {
        // Runs the pump for ms milliseconds of the clock, catching errors as pump() does.
        Notifier::runFor(ms);
    } catch (const host::HostError& e) {
        noteHostError(e);
    } catch (const HandlerThrow&) {
    }
}

void PaneStream::resizeAction() {
    static const std::vector<int> sizes = {0, 1, 2, 5, 13, 40, 120, 299, -1, -20, 5000};
    const int left = m_random.between(-10, 200);
    const int top = m_random.between(-10, 150);
    // Sizes include zero, negative values and 5000, far past the 300 by 200 window.
    const Rectangle r = Rectangle::originExtent({left, top},
                                                {m_random.pick(sizes), m_random.pick(sizes)});
    begin("resize the pane to " + rectText(r));
    m_pane->framingBlock(r);
    // The new frame is applied through resize only while the pane has a handle.
    if (m_pane->isHandleOk()) m_pane->resize(m_window->rectangle());
    pump();
}

// The arguments are of any kind at first; once a selector has taken some kinds without a
// host error, most calls give extremes of those kinds, so that the values reach the pane.
std::vector<Value> PaneStream::hostileArguments(const std::string& selector, int count,
                                                std::string& label) {
    // operator[] creates an empty entry for a selector not seen before.
    const auto& known = m_acceptedKinds[selector];
    // On a chance(70) roll, when kinds are known, argument i takes the i-th kind of one accepted
    // signature. A setter that once took (Integer, Text) then gets an extreme integer and an
    // extreme text.
    const bool useKnown = !known.empty() && m_random.chance(70);
    const std::vector<Value::Kind> kinds = useKnown ? m_random.pick(known) : std::vector<Value::Kind>{};
    std::vector<Value> arguments;
    for (int i = 0; i < count; ++i) {
        auto draw = [&] {
            return useKnown ? m_values.ofKind(kinds[static_cast<std::size_t>(i)], m_random, m_other)
                            : m_values.any(m_random, m_other);
        };
        const HostileValues::Choice choice = draw();
        arguments.push_back(choice.value);
        label += (i ? ", " : "") + choice.label;
    }
    return arguments;
}

// Records the argument kinds a setter took without a host error or a throw. It keeps at most 8
// distinct signatures per selector and skips duplicates.
void PaneStream::noteAccepted(const std::string& selector, const std::vector<Value>& arguments) {
    std::vector<Value::Kind> kinds;
    for (const Value& v : arguments) kinds.push_back(v.kind());
    auto& known = m_acceptedKinds[selector];
    if (known.size() < 8 && std::find(known.begin(), known.end(), kinds) == known.end())
        known.push_back(kinds);
}

void PaneStream::setterAction() {
    // A class without setters gets a reader action instead.
    if (m_setters.empty()) return readerAction();
    const std::string& selector = m_random.pick(m_setters);
    std::string label;
    auto arguments = hostileArguments(selector, colons(selector), label);
    begin("perform " + selector + " with " + label);
    performOnPane(selector, arguments);
}

// Rows for a pane that shows contents: a flat list, a tree with shared rows, cycles and
// children of the wrong kind, or a long list to scroll; the accessors are now and then set
// to the rows' own operations first, so that names, icons, children and columns are read.
void PaneStream::contentAction() {
    // A class that does not take contents: gets a setter action instead.
    if (!answers("contents:")) return setterAction();
    std::string label;
    const Value rows = someRows(label);
    begin("show " + label);
    static const std::vector<std::pair<const char*, const char*>> accessors = {
        {"childrenMethod:", "children"}, {"iconMethod:", "icon"}, {"nameMethod:", "name"}};
    // Each accessor is set on a chance(60) roll to the row operation it names, for example
    // nameMethod: with "name", before the rows are shown.
    for (const auto& [setter, reader] : accessors)
        if (answers(setter) && m_random.chance(60)) showRowsThrough(setter, Value(std::string(reader)));
    if (answers("fields:") && m_random.chance(60)) {
        // The third column's header holds a line break, and on a chance(50) roll it reads
        // "nothing" instead of "icon".
        Value fields = Value::orderedCollection(
            {Value(CPCLBField::make("Name", "name")), Value(CPCLBField::make("Value", "value", 6, "right")),
             Value(CPCLBField::make("Icon\nkind", m_random.chance(50) ? "icon" : "nothing", 0, "center"))});
        showRowsThrough("fields:", fields);
    }
    // contents: comes last, so the accessors and fields are already set when the rows arrive.
    showRowsThrough("contents:", rows);
}

void PaneStream::showRowsThrough(const std::string& selector, const Value& argument) {
    try {
        m_pane->perform(selector, {argument});
    } catch (const host::HostError& e) {
        noteHostError(e);
    } catch (const HandlerThrow&) {
    }
    pump();
}

Value PaneStream::someRows(std::string& label) {
    // Shape 0 is a flat list of 600 rows, shapes 1 to 4 are flat lists of between(0, 40) rows,
    // shapes 5 to 9 are trees, and shape 9 hands over only the first root.
    const int shape = m_random.below(10);
    const int count = shape == 0 ? 600 : m_random.between(0, 40);
    std::vector<std::shared_ptr<StressRow>> made;
    for (int i = 0; i < count; ++i) {
        made.push_back(newRow(i));
        if (shape == 0 || i == 0) continue;
        // The parent is drawn among the earlier rows (indices 0 to size-2), so in a tree each row
        // hangs under one made before it. A chance(5) roll also lets the new row adopt any row,
        // itself included, which can close a cycle.
        const auto& parent = made[m_random.below(static_cast<int>(made.size()) - 1)];
        if (shape >= 5) parent->adopt(made.back());
        if (shape >= 5 && m_random.chance(5)) made.back()->adopt(m_random.pick(made));  // maybe a cycle
        if (m_random.chance(4)) made.back()->wrongChildren(m_random.chance(50) ? Value(42) : Value("plain"));
    }
    // Kept in m_rows until dropReferences().
    m_rows.insert(m_rows.end(), made.begin(), made.end());
    std::vector<Value> roots;
    for (std::size_t i = 0; i < made.size(); ++i)
        if (shape < 5 || i == 0 || m_random.chance(10)) roots.push_back(Value(made[i]));
    label = std::to_string(count) + (shape < 5 ? " rows" : " rows in a tree of " +
                                                             std::to_string(roots.size()) + " roots");
    if (shape == 9 && !roots.empty()) return roots.front();   // a single root, not a list
    return Value::orderedCollection(roots);
}

std::shared_ptr<StressRow> PaneStream::newRow(int number) {
    static const std::vector<std::int64_t> values = {0, 7, -1, 1000000, INT64_MAX, INT64_MIN};
    const std::string name = m_random.chance(10) ? m_random.pick(typedTexts())
                                                 : "Row " + std::to_string(number);
    Value value = m_random.chance(10) ? Value(name) : Value(m_random.pick(values));
    // A picture, now and then a released one, or a number where a picture belongs; never
    // the other pane, which rows copied into it would then hold in a cycle of the stream's
    // own making.
    Value icon;
    // Without this roll the row's icon stays a default Value.
    if (m_random.chance(30)) {
        const Value picture = m_values.ofKind(Value::Kind::Bitmap, m_random, m_other).value;
        // ofKind(Bitmap) may return another kind. In that case, and on a failed chance(80) roll,
        // the icon is the number 7.
        icon = picture.isBitmap() && m_random.chance(80) ? picture : Value(7);
    }
    return std::make_shared<StressRow>(name, std::move(value), std::move(icon));
}

bool PaneStream::answers(const std::string& selector) const {
    // Only setters are searched, so this asks whether the pane takes the keyword selector.
    return std::find(m_setters.begin(), m_setters.end(), selector) != m_setters.end();
}

void PaneStream::readerAction() {
    const std::string& selector = m_random.pick(m_readers);
    begin("perform " + selector);
    performOnPane(selector, {});
}

void PaneStream::performOnPane(const std::string& selector, const std::vector<Value>& arguments) {
    try {
        // Kinds are remembered only when perform returns normally, so later draws favour
        // signatures the setter took.
        m_pane->perform(selector, arguments);
        if (!arguments.empty()) noteAccepted(selector, arguments);
    } catch (const host::HostError& e) {
        noteHostError(e);
    } catch (const HandlerThrow&) {
    }
    pump();
}

// What the builder does with a pane in whatever state the stream left it: writes its
// settings as text, copies them to a fresh pane, takes them from a pane of another class,
// and draws it into a picture of its own.
void PaneStream::builderAction() {
    // Classes the builder does not build get a reader action instead.
    CPSubPane* pane = builtPane();
    if (!pane) return readerAction();
    // The source class is drawn before the switch in every case, so the random sequence does not
    // depend on which case is taken.
    const auto& other = m_random.pick(PaneCatalogue::entries());
    switch (m_random.below(4)) {
    case 0: {
        begin("write the builder text");
        std::ostringstream text;
        // The text goes into a local stream that is not kept.
        pane->storeSpecificsOnIndentString(text, "    ");
        break;
    }
    case 1:
        begin("copy the settings to a new pane");
        // m_other is the second pane made by the same entry.
        pane->copySpecificsTo(dynamic_cast<CPSubPane&>(*m_other));
        break;
    case 2: {
        begin("take the settings of a " + other.className);
        auto source = other.make();
        pane->mutateSpecificsFrom(*source);
        break;
    }
    default: {
        begin("draw the pane into a picture of its extent");
        const Point e = m_pane->extent();
        // Empty extents and extents over 2000 skip the drawing and return without pumping.
        if (e.x <= 0 || e.y <= 0 || e.x > 2000 || e.y > 2000) return;
        auto bitmap = host::Bitmap::screenExtent(e);
        // The pane's own rect is both the target and the clip.
        pane->displayWithInRectClipRect(*bitmap->pen(), pane->rect(), pane->rect());
    }
    }
    pump();
}

// The pane as the builder sees it, or nullptr for a class built on a host control.
CPSubPane* PaneStream::builtPane() const {
    // dynamic_cast still gives nullptr if the pane is not a CPSubPane, even with builds set.
    return m_entry.builds ? dynamic_cast<CPSubPane*>(m_pane.get()) : nullptr;
}

void PaneStream::handlerAction() {
    static const std::vector<std::pair<HandlerMode, const char*>> modes = {
        {HandlerMode::Quiet, "do nothing"},
        {HandlerMode::Throw, "throw"},
        {HandlerMode::CloseWindow, "close the window"},
        {HandlerMode::CloseThenThrow, "close the window and throw"},
        {HandlerMode::Reenter, "perform a setter on the pane"},
        {HandlerMode::Mutate, "disable, recolour or resize the pane"}};
    // The mode holds for every later event until the next handlerAction, or until step() reopens a
    // window with Quiet.
    const auto mode = m_random.pick(modes);
    begin(std::string("handlers now ") + mode.second);
    m_mode = mode.first;
}

// --- Checks ------------------------------------------------------------------------------------

std::optional<std::string> PaneStream::stepFault() const {
    // A nonzero depth means an action left a nested input loop running past its end.
    if (Notifier::depth() != 0)
        return "a nested input loop is still running (depth " +
               std::to_string(Notifier::depth()) + ")";
    const ResourceCounts now = ResourceCounts::now();
    // Only regions and contexts are compared between steps. Every count is compared by leakFault,
    // once the stream has dropped its own references.
    if (now.regions != m_atStart.regions || now.contexts != m_atStart.contexts) {
        std::ostringstream text;
        text << "between steps " << now << " are alive, " << m_atStart << " at the start";
        return text.str();
    }
    return std::nullopt;
}

void PaneStream::dropReferences() {
    m_pane.reset();
    m_other.reset();
    m_window.reset();
    // Drops the bitmaps made as hostile values and the rows handed to the pane.
    m_values.clear();
    m_rows.clear();
}

// The stream's own references go first, so that only what the library keeps is counted.
std::optional<std::string> PaneStream::leakFault() {
    dropReferences();
    const ResourceCounts now = ResourceCounts::now();
    // Any difference from the counts taken at the start of run() is reported with both sets of
    // counts.
    if (now == m_atStart) return std::nullopt;
    std::ostringstream text;
    text << "after the stream " << now << " are alive, " << m_atStart << " at the start";
    return text.str();
}

}  // namespace quorvel::stress
