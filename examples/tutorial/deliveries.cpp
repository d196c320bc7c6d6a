// The tutorial's program (docs/tutorial.md): a log of deliveries. A date editor and a slider
// describe the next delivery, a gauge shows how full the van is, a columnar list box shows
// the program's own rows, and a button adds a row.
//
//   deliveries [--out FILE]   a scripted user moves the slider and clicks the button; the
//                             window is written as a PNG (default deliveries.png) and the
//                             rows are printed
//   deliveries --interactive  the same window on the desktop until it is closed (where the
//                             library was built with its live display); the rows are
//                             printed when it closes
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <quorvel/grids/CPColumnarListBox.h>
#include <quorvel/host/interface/Date.h>
#include <quorvel/host/interface/Notifier.h>
#include <quorvel/host/objects/HostError.h>
#include <quorvel/host/windows/MainWindow.h>
#include <quorvel/pictures/CPBitmapButton.h>
#include <quorvel/spin/CPDateEditor.h>
#include <quorvel/valuators/CPHorizontalBarGauge.h>
#include <quorvel/valuators/CPHorizontalSlider.h>
#ifdef QUORVEL_LIVE_DISPLAY
#include <quorvel/host/live/SdlDisplay.h>
#include <quorvel/host/windows/RealClock.h>
#endif

using namespace quorvel;
using host::Rectangle;

//! [rows]
// The application's own rows: a plain struct in a plain vector.
struct Delivery {
    host::Date date;
    std::string goods;
    int crates;
};
//! [rows]

// The panes the program reaches after building the window.
struct DeliveryWindow {
    std::shared_ptr<host::MainWindow> window;
    std::shared_ptr<CPHorizontalSlider> crates;
    std::shared_ptr<CPBitmapButton> add;
};

DeliveryWindow build(std::vector<Delivery>& deliveries) {
    //! [window]
    auto window = std::make_shared<host::MainWindow>();
    window->label("Deliveries");
    window->frame(Rectangle(0, 0, 460, 300));
    //! [window]

    //! [date]
    auto date = std::make_shared<CPDateEditor>();
    date->contents(host::Date::newDayMonthYear(14, 12, 2026));
    date->framingBlock(Rectangle(16, 16, 156, 40));
    window->addSubpane(date);
    //! [date]

    //! [slider]
    auto crates = std::make_shared<CPHorizontalSlider>();
    crates->min(0);
    crates->max(40);
    crates->value(10);
    crates->framingBlock(Rectangle(16, 56, 216, 80));
    window->addSubpane(crates);

    auto load = std::make_shared<CPHorizontalBarGauge>();
    load->min(0);
    load->max(40);
    load->value(10);
    load->showPercentage(true);
    load->framingBlock(Rectangle(232, 56, 444, 80));
    window->addSubpane(load);

    // The window owns its panes, so the handler may keep plain pointers to them.
    auto follow = [slider = crates.get(), gauge = load.get()] { gauge->value(slider->value()); };
    crates->when("valueChanging", follow);
    crates->when("valueChanged", follow);
    //! [slider]

    //! [list]
    auto list = std::make_shared<CPColumnarListBox>();
    auto dateText = [](const Delivery& d) { return d.date.printString(); };
    list->rows(deliveries, {
        CPListColumn<Delivery>("Date", "date", dateText),
        CPListColumn<Delivery>("Goods", "goods", &Delivery::goods),
        CPListColumn<Delivery>("Crates", "crates", &Delivery::crates).width(6).right(),
    });
    list->framingBlock(Rectangle(16, 96, 444, 236));
    window->addSubpane(list);
    //! [list]

    //! [button]
    auto add = std::make_shared<CPBitmapButton>();
    add->contents("Add delivery");
    add->framingBlock(Rectangle(16, 250, 156, 280));
    window->addSubpane(add);

    add->when("clicked", [&deliveries, date = date.get(), slider = crates.get(),
                          list = list.get()] {
        deliveries.push_back({date->contents(), "Apples", slider->value()});
        list->rows(deliveries);
        list->selection(host::Value(static_cast<int>(deliveries.size())));
    });
    //! [button]

    return {window, crates, add};
}

// The window on the desktop, live until the user closes it; then the rows are printed.
// Answers the program's exit status: 1, said on standard error, where no window can open.
int showInWindow(std::vector<Delivery>& deliveries) {
#ifdef QUORVEL_LIVE_DISPLAY
    try {
        //! [live]
        // The display with real windows comes first, before the first pane is made.
        host::SdlDisplay::startContext();
        DeliveryWindow ui = build(deliveries);
        ui.window->open();
        host::Notifier::run();

        // Then the real clock: the pump waits for the user until the window is closed.
        host::Notifier::useClock(
            std::make_unique<host::RealClock>(host::Notifier::millisecondClockValue()));
        host::Notifier::runLive();
        ui.window->close();
        //! [live]
    } catch (const host::HostError& e) {
        std::cerr << "deliveries: cannot open a window: " << e.what() << "\n";
        return 1;
    }
    for (const Delivery& d : deliveries)
        std::cout << d.date.printString() << " " << d.goods << " " << d.crates << "\n";
    return 0;
#else
    (void)deliveries;
    std::cerr << "deliveries: cannot open a window: the library was built without its live "
                 "display (SDL2 was not found)\n";
    return 1;
#endif
}

int main(int argc, char** argv) {
    const bool interactive = argc == 2 && std::strcmp(argv[1], "--interactive") == 0;
    std::string out = "deliveries.png";
    if (argc == 3 && std::strcmp(argv[1], "--out") == 0) out = argv[2];

    std::vector<Delivery> deliveries = {
        {host::Date::newDayMonthYear(2, 12, 2026), "Pears", 12},
        {host::Date::newDayMonthYear(7, 12, 2026), "Apples", 30},
        {host::Date::newDayMonthYear(9, 12, 2026), "Plums", 8},
    };
    if (interactive) return showInWindow(deliveries);
    DeliveryWindow ui = build(deliveries);

    //! [headless]
    ui.window->open();
    host::Notifier::run();

    // A scripted user: drags the slider's thumb 60 pixels to the right, then clicks the button.
    const host::Point thumb = ui.crates->thumbRect().center();
    host::Notifier::script()
        .at(host::Notifier::millisecondClockValue() + 10)
        .press(*ui.crates, thumb)
        .wait(50).move(*ui.crates, thumb + host::Point(30, 0))
        .wait(50).move(*ui.crates, thumb + host::Point(60, 0))
        .wait(50).release(*ui.crates, thumb + host::Point(60, 0))
        .wait(100).click(*ui.add, {20, 15});
    host::Notifier::run();

    ui.window->writePng(out);
    for (const Delivery& d : deliveries)
        std::cout << d.date.printString() << " " << d.goods << " " << d.crates << "\n";
    ui.window->close();
    //! [headless]
}
