#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/windows/InputScript.h"
#include "quorvel/host/windows/MainWindow.h"
#include "stress/HostileValues.h"
#include "stress/StressHost.h"
#include "stress/StressRandom.h"
#include "stress/StressRow.h"
#include "stress/StressSubject.h"

namespace quorvel::stress {

// One seeded stream of random input to one pane class: the pane is placed in an open main
// window and given mouse presses, releases, moves and double clicks with both buttons,
// wheel turns, virtual keys with modifiers, characters (non-ASCII and outside Unicode too), clock
// advances, resizes (to zero and negative sizes), setters performed by name with hostile
// values, rows and trees of application objects for the panes that show contents, readers, and event handlers that throw or close the window in the middle of an
// interaction. When a handler closes the window, a new window and pane take over.
//
// Host errors are expected answers. A failure is anything else: an exception of another
// kind, a nested input loop left running, a device context or clip region kept between
// steps, or, at the end, bitmaps, regions or contexts not given back. The same class and
// seed replay the same stream.
class PaneStream {
public:
    struct Result {
        int steps = 0;
        int hostErrors = 0;
        // Events the pane fired.
        int events = 0;
        // "step N: action: what went wrong", when something did.
        std::optional<std::string> failure;
    };

    PaneStream(const StressSubject& subject, std::uint64_t seed);
    ~PaneStream();
    Result run(int steps);

private:
    enum class HandlerMode { Quiet, Throw, CloseWindow, CloseThenThrow, Reenter, Mutate };

    void step();
    void finish(int done);
    void openWindow();
    void closeWindow();
    void listen();
    void onEvent();
    bool paneIsOpen() const;

    // Each action describes itself (for the report) and performs itself.
    void act();
    void attempt(const std::function<void()>& step);
    void mouseAction();
    void wheelAction();
    void keyAction();
    void characterAction();
    void clockAction();
    void resizeAction();
    void setterAction();
    void contentAction();
    host::Value someRows(std::string& label);
    std::shared_ptr<StressRow> newRow(int number);
    void showRowsThrough(const std::string& selector, const host::Value& argument);
    bool answers(const std::string& selector) const;
    void readerAction();
    void builderAction();
    void handlerAction();
    void begin(const std::string& action);
    void noteHostError(const host::HostError& e);

    host::Point somewhere();
    host::MouseButton someButton();
    std::string at(host::Point p, host::MouseButton button) const;
    void pump();
    void performOnPane(const std::string& selector, const std::vector<host::Value>& arguments);
    std::vector<host::Value> hostileArguments(const std::string& selector, int count,
                                              std::string& label);
    void noteAccepted(const std::string& selector, const std::vector<host::Value>& arguments);
    std::optional<std::string> stepFault() const;
    void dropReferences();
    std::optional<std::string> leakFault();

    CPSubPane* builtPane() const;

    const StressSubject& m_entry;
    std::uint64_t m_seed;
    StressRandom m_random;
    HostileValues m_values;
    ResourceCounts m_atStart;
    std::shared_ptr<host::MainWindow> m_window;
    std::shared_ptr<host::SubPane> m_pane;
    std::shared_ptr<host::SubPane> m_other;
    std::vector<std::string> m_setters;
    std::vector<std::string> m_readers;
    // The rows of the contents the stream gave; the rows hold their children weakly.
    std::vector<std::shared_ptr<StressRow>> m_rows;
    // Per selector, the lists of argument kinds it took without a host error.
    std::map<std::string, std::vector<std::vector<host::Value::Kind>>> m_acceptedKinds;
    HandlerMode m_mode = HandlerMode::Quiet;
    bool m_inHandler = false;
    std::string m_action;
    int m_step = 0;
    int m_hostErrors = 0;
    int m_events = 0;
    std::optional<std::string> m_failure;
};

}  // namespace quorvel::stress
