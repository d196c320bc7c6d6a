/*
 * Checks how a message sent to a window reaches the handler that the global MessageTable names for
 * it, and how that handler's answer becomes the message result. AnsweringPane adds two handlers to
 * its class's method table; each records or returns whatever the test puts in the pane's fields.
 * The fixture opens the pane inside the main window and routes WM_USER to one of those handlers.
 * Each test then sends messages or drives the hit tester and compares the results with the
 * handler's answer or with default processing.
 */
#include "WindowFixture.h"

#include "quorvel/host/windows/ExternalMemory.h"

namespace quorvel::host::testing {
namespace {

// A pane whose handler "wmUser:with:" answers whatever the test puts in `answer`.
class AnsweringPane : public TestPane {
public:
    std::string className() const override { return "AnsweringPane"; }
    static const MethodTable& classMethods() {
        // Built once per process, with TestPane's table passed as its parent next to the two
        // handlers added here.
        static const MethodTable table(&TestPane::classMethods(), {
            {"wmUser:with:", [](Object& self, const MethodTable::Arguments& a) {
                 auto& pane = static_cast<AnsweringPane&>(self);
                 pane.received = a.toVector();
                 return pane.answer;
             }},
            {"wmNchittest:with:", [](Object& self, const MethodTable::Arguments&) {
                 return static_cast<AnsweringPane&>(self).hitTest;
             }},
        });
        return table;
    }
    Value answer;
    Value hitTest;
    std::vector<Value> received;

protected:
    // Dispatch on this pane looks up handlers through this override, so it sees the two entries
    // above.
    const MethodTable& methods() const override { return classMethods(); }
};

class MessageDispatchTest : public PaneWindowFixture {
protected:
    void SetUp() override {
        PaneWindowFixture::SetUp();
        pane = std::make_shared<AnsweringPane>();
        pane->framingBlock(Rectangle(10, 10, 60, 60));
        main->addSubpane(pane);
        main->open();
        Notifier::run();
        MessageTable::global().route(WM_USER, "wmUser:with:");
    }
    std::shared_ptr<AnsweringPane> pane;
};

TEST_F(MessageDispatchTest, ARoutedHandlerGetsBothParametersAndItsAnswerIsTheResult) {
    struct Case { Value answer; LResult expected; };
    // Each answer is turned into an integer result: 42 stays 42, true gives 1, false gives 0, the
    // character A gives its code 65, and a string gives 1.
    const Case cases[] = {{Value(42), 42}, {Value(true), 1}, {Value(false), 0},
                          {Value::character(U'A'), 65}, {Value("handled"), 1}};
    for (const Case& k : cases) {
        pane->answer = k.answer;
        EXPECT_EQ(pane->sendMessage(WM_USER, 7, -3), k.expected) << k.answer.printString();
    }
    // `received` is overwritten on every send, so it holds only the last call's arguments; -3
    // arrives signed.
    EXPECT_EQ(pane->received, (std::vector<Value>{Value(7), Value(-3)}));
}

TEST_F(MessageDispatchTest, AnAbsentAnswerOrNoRouteMeansDefaultProcessing) {
    ws().setWindowText(pane->handle(), "Pane title");
    std::int64_t buffer = ExternalMemory::allocate(32);
    MessageTable::global().route(WM_GETTEXT, "wmUser:with:");
    pane->answer = Value();
    // An absent answer falls through to default processing, which copies the 10 characters of
    // "Pane title" and returns 10.
    EXPECT_EQ(pane->sendMessage(WM_GETTEXT, 32, buffer), 10);
    EXPECT_EQ(pane->received.size(), 2u) << "the handler ran first";
    EXPECT_EQ(ExternalMemory::readString(buffer), "Pane title");

    pane->received.clear();
    MessageTable::global().unroute(WM_GETTEXT);
    pane->answer = Value(5);
    // Once WM_GETTEXT is unrouted, the handler is never asked, so its answer of 5 is ignored.
    EXPECT_EQ(pane->sendMessage(WM_GETTEXT, 32, buffer), 10);
    EXPECT_TRUE(pane->received.empty());
    ExternalMemory::free(buffer);
}

TEST_F(MessageDispatchTest, GetTextCopiesAtMostOneLessThanTheBufferAndAZero) {
    ws().setWindowText(pane->handle(), "Caption");
    std::int64_t buffer = ExternalMemory::allocate(8);
    ExternalMemory::write(buffer, 0, {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'});
    // A size of 4 copies three characters and then a zero, leaving the fifth byte as the 'x'
    // written earlier.
    EXPECT_EQ(pane->sendMessage(WM_GETTEXT, 4, buffer), 3);
    EXPECT_EQ(ExternalMemory::read(buffer, 0, 5), (std::vector<std::uint8_t>{'C', 'a', 'p', 0, 'x'}));
    EXPECT_EQ(pane->sendMessage(WM_GETTEXT, 0, buffer), 0);
    EXPECT_EQ(pane->sendMessage(WM_GETTEXT, 4, 0), 0) << "no buffer there";
    ExternalMemory::free(buffer);
}

TEST_F(MessageDispatchTest, HitTestingAsksTheRoutedHandlerOnlyOnceTheRouteExists) {
    // HTTRANSPARENT makes the point fall through to the main window, but only after WM_NCHITTEST
    // is routed.
    pane->hitTest = Value(HTTRANSPARENT);
    EXPECT_EQ(ws().hitTester().windowFromPoint({20, 20}), pane->handle())
        << "132 is not routed by the host";
    MessageTable::global().route(WM_NCHITTEST, "wmNchittest:with:");
    EXPECT_EQ(ws().hitTester().windowFromPoint({20, 20}), main->handle());
    pane->hitTest = Value();
    EXPECT_EQ(ws().hitTester().windowFromPoint({20, 20}), pane->handle())
        << "absent: HTCLIENT by default";
}

TEST_F(MessageDispatchTest, HandlersAddedToWindowReachEveryWindow) {
    MessageTable::global().route(WM_USER + 5, "wmSpy:with:");
    int calls = 0;
    // Adding the handler to Window's class table makes it reachable from both the main window and
    // the pane.
    Window::classMethods().add("wmSpy:with:", [&calls](Object&, const MethodTable::Arguments&) {
        ++calls;
        return Value(9);
    });
    EXPECT_EQ(main->sendMessage(WM_USER + 5), 9);
    EXPECT_EQ(pane->sendMessage(WM_USER + 5), 9);
    EXPECT_EQ(calls, 2);
    // Replaces the handler so the table no longer holds a lambda that refers to this test's local
    // `calls`.
    Window::classMethods().add("wmSpy:with:", [](Object&, const MethodTable::Arguments&) {
        return Value();
    });
}

TEST_F(MessageDispatchTest, AHandlerMayCloseItsOwnWindow) {
    struct ClosingPane : TestPane {
        void button1Down(Point) override { close(); }
    };
    auto closing = std::make_shared<ClosingPane>();
    closing->framingBlock(Rectangle(100, 10, 150, 60));
    main->addSubpane(closing);
    // The second click, at {120, 20}, falls inside the frame of the pane closed by the first
    // click.
    Notifier::script().click(*closing, {5, 5}).wait(10).click({120, 20});
    Notifier::run();
    EXPECT_FALSE(closing->isHandleOk());
    // A closed window answers 0 to any message.
    EXPECT_EQ(closing->sendMessage(WM_USER), 0);
}

}  // namespace
}  // namespace quorvel::host::testing
