/*
 * Gives the window-system tests a common base. Each test starts from a fresh host with two
 * classes, "Recorder" and "DoubleClicker", that share one procedure. That procedure appends every
 * message to a single static log, then answers hit tests and dialog codes from window words. Tests
 * build windows with create, drive input through the Notifier, and read the log back with messages
 * or messagesTo. TestPane turns the host's callbacks into strings and points, and the two derived
 * fixtures prebuild either a painted top-level window or an unopened main window for panes.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "kit/HostAccess.h"
#include "quorvel/host/windows/MainWindow.h"
#include "quorvel/host/windows/MessageTable.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/windows/SubPane.h"
#include "quorvel/host/interface/UserLibrary.h"
#include "quorvel/host/windows/HostContext.h"
#include "quorvel/host/windows/WindowSystem.h"

namespace quorvel::host::testing {

struct Message {
    WindowHandle window;
    int message;
    WParam w;
    LParam l;
};

// Extra window words a Recorder window answers from: its WM_NCHITTEST answer (0 = the
// default processing) and its WM_GETDLGCODE answer.
inline constexpr int HitTestWord = 0;
// The dialog-code word is returned even when it is 0, unlike the hit-test word, whose 0 falls
// through to the default processing.
inline constexpr int DialogCodeWord = 4;

// A fresh host context with a window class "Recorder" whose procedure logs every message
// and then does the default processing.
class WindowFixture : public ::testing::Test {
protected:
    // The host is reset before the classes are registered, so they land in the new host. The log
    // is static, so it must be cleared here or it would still hold the previous test's messages.
    void SetUp() override {
        quorvel::testing::HostAccess::freshHost();
        MessageTable::global().reset();
        log().clear();
        registerRecorder("Recorder", 0);
        registerRecorder("DoubleClicker", CS_DBLCLKS);
    }
    void TearDown() override { quorvel::testing::HostAccess::freshHost(); }

    static WindowSystem& ws() { return WindowSystem::current(); }

    // A function-local static, so every Recorder and DoubleClicker window appends to this same
    // vector; only explicit clear calls empty it.
    static std::vector<Message>& log() {
        static std::vector<Message> messages;
        return messages;
    }

    // Both classes get the same captureless lambda, so classStyle is their only difference;
    // CS_DBLCLKS is what allows WM_LBUTTONDBLCLK.
    static void registerRecorder(const std::string& name, int classStyle) {
        WindowClass c;
        c.name = name;
        c.style = classStyle;
        c.instance = WindowSystem::ApplicationInstance;
        c.background = rgb(255, 255, 255);
        c.procedure = [](WindowHandle h, int message, WParam w, LParam l) -> LResult {
            log().push_back({h, message, w, l});
            WindowSystem& s = WindowSystem::current();
            // A nonzero word overrides the answer, e.g. HTTRANSPARENT makes the hit tester look
            // past this window.
            if (message == WM_NCHITTEST && s.getWindowLong(h, HitTestWord) != 0)
                return s.getWindowLong(h, HitTestWord);
            if (message == WM_GETDLGCODE) return s.getWindowLong(h, DialogCodeWord);
            return s.messages().defWindowProc(h, message, w, l);
        };
        ws().registerClass(c);
    }

    // The default style suits children. For a top-level call WS_CHILD is stripped, because
    // createWindow rejects a parentless WS_CHILD window with ERROR_TLW_WITH_WSCHILD. So
    // create(NullHandle, r) gives a visible top-level window.
    static WindowHandle create(WindowHandle parent, const Rectangle& r,
                               int style = WS_CHILD | WS_VISIBLE,
                               const std::string& className = "Recorder") {
        CreateParameters p;
        p.className = className;
        p.style = parent == NullHandle ? style & ~WS_CHILD : style;
        p.rectangle = r;
        p.parent = parent;
        return ws().createWindow(p);
    }

    // The messages of the log, in order, that are one of `wanted` (all when empty).
    static std::vector<int> messages(std::initializer_list<int> wanted) {
        std::vector<int> found;
        for (const Message& m : log())
            if (wanted.size() == 0 || std::find(wanted.begin(), wanted.end(), m.message) != wanted.end())
                found.push_back(m.message);
        return found;
    }

    static std::vector<Message> messagesTo(WindowHandle h, int message) {
        std::vector<Message> found;
        for (const Message& m : log())
            if (m.window == h && m.message == message) found.push_back(m);
        return found;
    }
};

// A pane that records what the host calls and paints itself in one colour.
class TestPane : public SubPane {
public:
    explicit TestPane(Color color = rgb(0, 0, 255)) : m_color(color) {}
    std::string className() const override { return "TestPane"; }

    // Counts paints and saves the pen's clip box before filling, so a test can see how much of the
    // pane a repaint covered. The fill itself always covers the whole rectangle.
    void display() override {
        ++displays;
        paintClip = pen()->clipBox();
        pen()->fillColor(rectangle(), m_color);
    }
    void gettingFocus() override { calls.push_back("gettingFocus"); }
    void losingFocus() override { calls.push_back("losingFocus"); }
    void button1Down(Point p) override { record("button1Down", p); }
    void button1Up(Point p) override { record("button1Up", p); }
    void button1Move(Point p) override { record("button1Move", p); }
    void button1DoubleClick(Point p) override { record("button1DoubleClick", p); }
    void button2Down(Point p) override { record("button2Down", p); }
    Value characterInput(char32_t c) override {
        calls.push_back("characterInput " + std::string(1, static_cast<char>(c)));
        return {};
    }
    Value controlKeyInput(char32_t c) override {
        calls.push_back("controlKeyInput " + std::to_string(static_cast<int>(c)));
        return {};
    }
    Value virtualKeyInputWithKeys(int key, int keys) override {
        calls.push_back("virtualKey " + std::to_string(key) + " " + std::to_string(keys));
        return {};
    }
    void syncControlEvent(int code) override { calls.push_back("syncControlEvent " + std::to_string(code)); }

    void record(const std::string& what, Point p) {
        calls.push_back(what + " " + p.printString());
        points.push_back(p);
    }

    Color m_color;
    int displays = 0;
    Rectangle paintClip;
    std::vector<std::string> calls;
    std::vector<Point> points;
};

// One visible top-level window, painted once, with the message log cleared.
class TopWindowFixture : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        top = create(NullHandle, {0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
        Notifier::run();
        log().clear();
    }
    WindowHandle top = NullHandle;
};

// A main window at the screen's origin with panes at fixed rectangles.
class PaneWindowFixture : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // main is framed but not opened, so no pane has a window until the test calls main->open()
        // after placing its panes.
        main = std::make_shared<MainWindow>();
        main->frame(Rectangle(0, 0, 200, 100));
    }

    std::shared_ptr<TestPane> place(const Rectangle& r, Color color = rgb(0, 0, 255),
                                    int extraStyle = 0) {
        auto pane = std::make_shared<TestPane>(color);
        pane->framingBlock(r);
        pane->style(WS_CHILD | WS_VISIBLE | extraStyle);
        main->addSubpane(pane);
        return pane;
    }

    std::shared_ptr<MainWindow> main;
};

}  // namespace quorvel::host::testing
