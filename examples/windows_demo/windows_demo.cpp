// The window system at work, headless: a main window with child windows, scripted clicks
// delivered by the input pump at virtual time, and every pixel painted through the paint
// cycle into the main window's surface, written as a PNG.
//
//     windows_demo [--out FILE]        (default windows_demo.png)
//
// The group frame is see-through: it paints only its etched outline and title, and answers
// WM_NCHITTEST with HTTRANSPARENT, so a click inside it goes to the window beneath. Below
// the tiles stand the host's native controls: a list box scrolled a little with an item
// selected (clicked), an entry field with part of its text selected, and a window with both
// scroll bars, whose thumbs its owner has moved.

#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/windows/EntryField.h"
#include "quorvel/host/windows/ListBox.h"
#include "quorvel/host/windows/MainWindow.h"
#include "quorvel/host/windows/MessageTable.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/windows/SubPane.h"
#include "quorvel/host/graphics/SystemColors.h"
#include "quorvel/host/interface/UserLibrary.h"
#include "quorvel/host/windows/WindowSystem.h"

using namespace quorvel::host;

namespace {

// The main window: a face colour, a heading and a line telling where the last click went.
class DemoWindow : public MainWindow {
public:
    std::string status = "No click yet";

    void display() override {
        Pen& pen = *this->pen();
        pen.fillColor(rectangle(), SystemColors::face());
        pen.setBackMode(TRANSPARENT);
        pen.displayTextAt("Windows, children and a see-through frame", {10, 8});
        pen.displayTextAt(status, {10, rectangle().bottom() - 22});
    }
    void button1Down(Point p) override { report("the main window", p); }

    void report(const std::string& who, Point p) {
        status = "Click at " + p.printString() + " went to " + who;
        invalidateRect(Rectangle(0, rectangle().bottom() - 24, rectangle().right(), rectangle().bottom()));
    }
};

// A coloured tile with a raised border; a click presses it in and takes the focus.
class Tile : public SubPane {
public:
    Tile(std::string name, Color color) : m_name(std::move(name)), m_color(color) {}
    std::string className() const override { return "Tile"; }

    void display() override {
        Pen& pen = *this->pen();
        Rectangle r = rectangle();
        pen.fillColor(r, m_color);
        pen.drawRect3DDepthStyle(r, 2, m_pressed ? "in" : "out");
        pen.setBackMode(TRANSPARENT);
        pen.foreColor(rgb(255, 255, 255));
        pen.rectangle(r);
        pen.place(r.center());
        pen.centerText(m_name);
        if (haveFocus()) pen.drawFocusRect(r.insetBy(5));
    }
    void button1Down(Point p) override {
        setFocus();
        m_pressed = !m_pressed;
        invalidateRect();
        if (auto* main = dynamic_cast<DemoWindow*>(mainWindow())) main->report(m_name, p);
    }
    void gettingFocus() override { invalidateRect(); }
    void losingFocus() override { invalidateRect(); }

private:
    std::string m_name;
    Color m_color;
    bool m_pressed = false;
};

// An etched group frame with a title that paints nothing inside and lets clicks through.
class SeeThroughFrame : public SubPane {
public:
    static constexpr const char* ClassName = "SeeThroughFrame";
    std::string className() const override { return "SeeThroughFrame"; }
    static const MethodTable& classMethods() {
        static const MethodTable table(&SubPane::classMethods(), {
            {"wmNchittest:with:", [](Object&, const MethodTable::Arguments&) {
                 return Value(HTTRANSPARENT);
             }},
        });
        return table;
    }
    // A class without a background brush, so the frame's inside is never erased.
    std::string winClass() override {
        WindowClass record;
        if (!UserLibrary::getClassInfo(UserLibrary::applicationInstance(), ClassName, record)) {
            record.name = ClassName;
            record.instance = UserLibrary::applicationInstance();
            UserLibrary::registerClass(record);
        }
        return ClassName;
    }
    void display() override {
        Pen& pen = *this->pen();
        Rectangle r = rectangle();
        pen.drawRect3DDepthStyle(Rectangle(r.left(), r.top() + 7, r.right(), r.bottom()), 2, "outline");
        pen.fillColor(Rectangle(8, 0, 96, 15), SystemColors::face());
        pen.setBackMode(TRANSPARENT);
        pen.displayTextAt("See-through", {12, 0});
    }

protected:
    const MethodTable& methods() const override { return classMethods(); }
};

// A window with both scroll bars over a page of numbered lines.
class ScrolledView : public SubPane {
public:
    std::string className() const override { return "ScrolledView"; }
    int defaultStyle() const override { return WS_CHILD | WS_VISIBLE | WS_BORDER | WS_HSCROLL | WS_VSCROLL; }
    void validate() override {
        UserLibrary::setScrollRangeBarMinMaxRedraw(handle(), SB_VERT, 0, 100, true);
        UserLibrary::setScrollRangeBarMinMaxRedraw(handle(), SB_HORZ, 0, 100, true);
        UserLibrary::setScrollPosBarPositionRedraw(handle(), SB_VERT, 30, true);
        UserLibrary::setScrollPosBarPositionRedraw(handle(), SB_HORZ, 60, true);
    }
    void display() override {
        Pen& pen = *this->pen();
        pen.fillColor(rectangle(), SystemColors::color(SystemColors::Window));
        pen.setBackMode(TRANSPARENT);
        for (int line = 0; line * 14 < rectangle().height(); ++line)
            pen.displayTextAt("Line " + std::to_string(line + 31) + " of a long page", {4, 2 + line * 14});
    }
};

std::shared_ptr<Tile> addTile(MainWindow& main, const std::string& name, Color color,
                              const Rectangle& r) {
    auto tile = std::make_shared<Tile>(name, color);
    tile->framingBlock(r);
    tile->style(WS_CHILD | WS_VISIBLE | WS_TABSTOP);
    main.addSubpane(tile);
    return tile;
}

std::string outputPath(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--out") == 0) return argv[i + 1];
    return "windows_demo.png";
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // The see-through answer travels through the message table, as the panes' start-up
        // routes WM_NCHITTEST.
        MessageTable::global().route(WM_NCHITTEST, "wmNchittest:with:");

        auto main = std::make_shared<DemoWindow>();
        main->frame(Rectangle(0, 0, 360, 340));
        main->style(WS_POPUP | WS_VISIBLE | WS_BORDER);
        auto red = addTile(*main, "Red", rgb(170, 40, 40), {20, 40, 110, 100});
        auto green = addTile(*main, "Green", rgb(40, 140, 60), {130, 40, 220, 100});
        auto blue = addTile(*main, "Blue", rgb(40, 70, 170), {240, 40, 330, 100});
        // Created later, this tile lies beneath the red one (new children go to the bottom).
        addTile(*main, "Beneath", rgb(200, 150, 30), {60, 85, 150, 150});
        // Created after the tiles, the frame lies beneath them all.
        auto frame = std::make_shared<SeeThroughFrame>();
        frame->framingBlock(Rectangle(120, 28, 340, 170));
        main->addSubpane(frame);

        auto list = std::make_shared<ListBox>();
        list->framingBlock(Rectangle(20, 180, 160, 296));
        std::vector<Value> fruits;
        for (const char* name : {"Apple", "Apricot", "Banana", "Blackberry", "Cherry", "Damson",
                                 "Elderberry", "Fig", "Gooseberry", "Grape", "Kiwi", "Lemon",
                                 "Lime", "Mango", "Nectarine", "Orange", "Peach", "Pear"})
            fruits.emplace_back(name);
        list->contents(Value::orderedCollection(fruits));
        main->addSubpane(list);
        auto field = std::make_shared<EntryField>();
        field->framingBlock(Rectangle(180, 180, 340, 202));
        field->value(Value("Part of this is selected"));
        main->addSubpane(field);
        auto view = std::make_shared<ScrolledView>();
        view->framingBlock(Rectangle(180, 214, 340, 296));
        main->addSubpane(view);
        main->open();
        list->setTopIndex(3);

        // A click on a tile, Tab to the next tile, then a click inside the frame where no
        // tile is: the frame lets it through to the main window.
        Notifier::script()
            .at(100).click(*green, {10, 10})
            .at(200).key(VK_TAB)
            .at(400).click(*main, {230, 140})
            .at(600).click(*list, {20, 40});
        Notifier::run();
        // The field shows its selection while it has the focus.
        field->setFocus();
        field->setSelectionFromTo(8, 12);
        Notifier::run();

        std::string path = outputPath(argc, argv);
        main->writePng(path);
        std::cout << "wrote " << path << " (" << main->status << ")\n";
        main->close();
        return 0;
    } catch (const HostError& e) {
        std::cerr << "windows_demo: " << e.what() << "\n";
        return 1;
    }
}
