#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>

#include "PictureTestKit.h"
#include "foundation/PaneFixture.h"
#include "quorvel/host/graphics/BitmapDictionary.h"
#include "quorvel/host/windows/InputScript.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/interface/UserLibrary.h"
#include "quorvel/host/windows/WindowSystem.h"
#include "quorvel/pictures/CP3DCheckBox.h"
#include "quorvel/pictures/CP3DRadioButton.h"

using namespace quorvel;
using namespace quorvel::host;
using quorvel::testing::PaneFixture;
using quorvel::testing::builderText;

// Radio buttons in three groups, Z | A B C | D E, with Z, B and E selected; each counts its
// clicks.
class CP3DRadioButtonTest : public PaneFixture {
protected:
    void SetUp() override {
        PaneFixture::SetUp();
        for (char name : std::string("ZABCDE")) add(name, name == 'Z' || name == 'A' || name == 'D');
        for (char name : std::string("ZBE")) radio(name).selection(true);
        start = Notifier::millisecondClockValue();
    }

    std::shared_ptr<CP3DRadioButton> add(char name, bool startsGroup) {
        auto button = std::make_shared<CP3DRadioButton>();
        button->contents(std::string(1, name));
        if (startsGroup) button->style(button->defaultStyle() | WS_GROUP);
        button->when("clicked", [this] { ++clicks; });
        const int top = 10 + 22 * static_cast<int>(radios.size());
        place(button, {10, top, 90, top + 20});
        order += name;
        radios[name] = button;
        return button;
    }
    CP3DRadioButton& radio(char name) { return *radios.at(name); }

    // The buttons in order, upper case when selected: "ZaBcdE".
    std::string selections() const { return describe([](const CP3DRadioButton& b) { return b.selection(); }); }
    // The same for the WS_TABSTOP bits.
    std::string tabStops() const { return describe([](const CP3DRadioButton& b) { return b.isWsTabstop(); }); }

    template <typename Test>
    std::string describe(Test test) const {
        std::string text;
        for (char name : order) {
            const bool on = test(*radios.at(name));
            text += static_cast<char>(on ? name : std::tolower(name));
        }
        return text;
    }

    std::map<char, std::shared_ptr<CP3DRadioButton>> radios;
    std::string order;
    int clicks = 0;
    std::int64_t start = 0;
};

TEST_F(CP3DRadioButtonTest, ClickSwitchesOffTheRestOfItsGroupOnly) {
    ASSERT_EQ(selections(), "ZaBcdE");
    ASSERT_EQ(tabStops(), "ZaBcdE");
    struct Case {
        char clicked;
        const char* selected;
    };
    const Case cases[] = {
        {'C', "ZabCdE"},   // back over B to the group's first, A; D starts the next group
        {'A', "ZAbcdE"},   // A starts its group: only forward, B and C
        {'E', "ZAbcdE"},   // a click never switches the button itself off
        {'D', "ZAbcDe"},
    };
    std::int64_t t = start;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.clicked));
        t += 1000;   // far apart: no double clicks
        Notifier::script().at(t).click(radio(c.clicked), {5, 5});
        Notifier::run();
        EXPECT_EQ(selections(), c.selected);
        EXPECT_EQ(tabStops(), c.selected);
    }
    EXPECT_EQ(clicks, 4);
}

TEST_F(CP3DRadioButtonTest, SelectingByProgramTakesTheTabStopWithoutAnEvent) {
    radio('C').selection(true);
    EXPECT_EQ(selections(), "ZabCdE");
    EXPECT_EQ(tabStops(), "ZabCdE");
    radio('C').selection(false);   // switching off walks nowhere
    EXPECT_EQ(selections(), "ZabcdE");
    radio('B').sendMessage(WM_USER + 99);
    radio('B').sendMessage(WM_USER + 99);
    EXPECT_EQ(selections(), "ZaBcdE");
    EXPECT_EQ(clicks, 2);
}

TEST_F(CP3DRadioButtonTest, ButtonBuiltSelectedSwitchesOffItsGroup) {
    auto late = std::make_shared<CP3DRadioButton>();
    late->contents("F");
    late->selection(true);   // no window yet: only stored, with the tab stop
    EXPECT_TRUE(late->isWsTabstop());
    EXPECT_EQ(selections(), "ZaBcdE");
    place(late, {100, 10, 180, 30});   // last of the group D E F
    EXPECT_EQ(selections(), "ZaBcde");
    EXPECT_TRUE(UserLibrary::getWindowLong(late->handle(), GWL_STYLE) & WS_TABSTOP);
}

TEST_F(CP3DRadioButtonTest, ArrowKeysMoveTheFocusWithinTheGroupAndSelect) {
    radio('B').setFocus();
    struct Case {
        int key;
        char focus;
        const char* selected;
    };
    const Case cases[] = {
        {VK_DOWN, 'C', "ZabCdE"},
        {VK_UP, 'B', "ZaBcdE"},
        {VK_LEFT, 'A', "ZAbcdE"},
        {VK_UP, 'C', "ZabCdE"},      // wraps within the group
        {VK_RIGHT, 'A', "ZAbcdE"},
    };
    std::int64_t t = start;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.focus));
        t += 100;
        Notifier::script().at(t).key(c.key);
        Notifier::run();
        EXPECT_TRUE(radio(c.focus).haveFocus());
        EXPECT_EQ(selections(), c.selected);
    }
    // The same moves when the key reaches the button itself.
    radio('A').virtualKeyInputWithKeys(VK_RIGHT, 0);
    EXPECT_TRUE(radio('B').haveFocus());
    radio('B').virtualKeyInputWithKeys(VK_LEFT, 0);
    EXPECT_TRUE(radio('A').haveFocus());
    EXPECT_EQ(selections(), "ZAbcdE");
    EXPECT_EQ(clicks, 0);
}

TEST_F(CP3DRadioButtonTest, TabEntersEachGroupAtItsSelectedButton) {
    radio('Z').setFocus();
    Notifier::script().at(start + 10).key(VK_TAB);
    Notifier::run();
    EXPECT_TRUE(radio('B').haveFocus());
    Notifier::script().at(start + 20).key(VK_TAB);
    Notifier::run();
    EXPECT_TRUE(radio('E').haveFocus());
    EXPECT_EQ(selections(), "ZaBcdE");
}

TEST_F(CP3DRadioButtonTest, CheckBoxInTheGroupIsLeftAsItIs) {
    auto box = std::make_shared<CP3DCheckBox>();   // last of the group D E, checked
    box->selection(true);
    place(box, {100, 10, 180, 30});
    radio('D').selection(true);
    EXPECT_EQ(selections(), "ZaBcDe");
    EXPECT_TRUE(box->selection());
}

TEST_F(CP3DRadioButtonTest, UnknownWindowBeforeTheButtonEndsTheWholeWalk) {
    // Group G: P (selected), a window of no pane, Q, R (selected).
    auto p = add('P', true);
    p->selection(true);
    CreateParameters foreign;
    foreign.className = WindowSystem::HostClassName;
    foreign.style = WS_CHILD | WS_VISIBLE;
    foreign.rectangle = Rectangle(100, 10, 120, 30);
    foreign.parent = window->handle();
    ASSERT_NE(WindowSystem::current().createWindow(foreign), NullHandle);
    add('Q', false);
    add('R', false)->selection(true);
    ASSERT_EQ(selections(), "ZaBcdEPqR");
    radio('Q').selection(true);
    EXPECT_EQ(selections(), "ZaBcdEPQR");   // no walk back past the stranger, none forward
}

TEST_F(CP3DRadioButtonTest, TabStopBitsAndBuilderAnswers) {
    CP3DRadioButton& b = radio('B');
    const int style = b.style();
    b.setTabstopOn();
    EXPECT_EQ(b.style(), style);
    b.setTabstopOff();
    EXPECT_EQ(b.style(), style & ~WS_TABSTOP);
    b.setTabstopOff();
    EXPECT_EQ(b.style(), style & ~WS_TABSTOP);
    EXPECT_TRUE(b.isATabStop());       // selected
    EXPECT_FALSE(radio('A').isATabStop());
    EXPECT_TRUE(b.isRadio());
    EXPECT_EQ(b.bitmap(), BitmapDictionary::global()->sysAt("radioButton"));
    EXPECT_EQ(b.onBitmap(), BitmapDictionary::global()->sysAt("radioButtonOn"));
    EXPECT_EQ(b.sendMessage(WM_GETDLGCODE), DLGC_RADIOBUTTON);
    EXPECT_FALSE(b.attributeEditorName());
    b.bitmap(BitmapDictionary::global()->at("disk"));
    EXPECT_EQ(builderText(b), "");
}
