/*
 * Registers a "Cell grids" gallery section: a columnar list box over a fixed table of the first
 * thirty elements, whose rows are plain structs read cell by cell through each column's accessor.
 * Once the window is open, the section scrolls the list, selects Oxygen's row and schedules a
 * scripted click on it on the notifier's clock.
 */
#include <string>
#include <vector>

#include "GallerySection.h"
#include "quorvel/grids/CPColumnarListBox.h"
#include "quorvel/host/interface/Notifier.h"

namespace gallery {
namespace {

using namespace quorvel;
using namespace quorvel::host;

// The application's own rows: plain values in a vector, no object per row.
struct Element {
    const char* name;
    const char* symbol;
    int number;
    const char* mass;
};

// A function-local static, built on the first call, so every caller gets the same vector and the
// reference stays valid for the rest of the program.
const std::vector<Element>& elements() {
    static const std::vector<Element> table = {
        {"Hydrogen", "H", 1, "1.008"},      {"Helium", "He", 2, "4.0026"},
        {"Lithium", "Li", 3, "6.94"},       {"Beryllium", "Be", 4, "9.0122"},
        {"Boron", "B", 5, "10.81"},         {"Carbon", "C", 6, "12.011"},
        {"Nitrogen", "N", 7, "14.007"},     {"Oxygen", "O", 8, "15.999"},
        {"Fluorine", "F", 9, "18.998"},     {"Neon", "Ne", 10, "20.180"},
        {"Sodium", "Na", 11, "22.990"},     {"Magnesium", "Mg", 12, "24.305"},
        {"Aluminium", "Al", 13, "26.982"},  {"Silicon", "Si", 14, "28.085"},
        {"Phosphorus", "P", 15, "30.974"},  {"Sulfur", "S", 16, "32.06"},
        {"Chlorine", "Cl", 17, "35.45"},    {"Argon", "Ar", 18, "39.948"},
        {"Potassium", "K", 19, "39.098"},   {"Calcium", "Ca", 20, "40.078"},
        {"Scandium", "Sc", 21, "44.956"},   {"Titanium", "Ti", 22, "47.867"},
        {"Vanadium", "V", 23, "50.942"},    {"Chromium", "Cr", 24, "51.996"},
        {"Manganese", "Mn", 25, "54.938"},  {"Iron", "Fe", 26, "55.845"},
        {"Cobalt", "Co", 27, "58.933"},     {"Nickel", "Ni", 28, "58.693"},
        {"Copper", "Cu", 29, "63.546"},     {"Zinc", "Zn", 30, "65.38"},
    };
    return table;
}

std::shared_ptr<CPColumnarListBox> elementList() {
    auto list = std::make_shared<CPColumnarListBox>();
    // The number column reads the int member directly instead of through a lambda that makes a
    // string; both numeric columns are marked right().
    list->rows(elements(), {
        CPListColumn<Element>("Element", "name", [](const Element& e) { return std::string(e.name); }),
        CPListColumn<Element>("Symbol", "symbol", [](const Element& e) { return std::string(e.symbol); }),
        CPListColumn<Element>("Atomic\nnumber", "number", &Element::number).right(),
        CPListColumn<Element>("Atomic\nmass", "mass", [](const Element& e) { return std::string(e.mass); }).right(),
    });
    return list;
}

// Scrolled by three rows with Oxygen selected; it takes the focus after the other sections'
// scripted input, so its selected row shows the focus frame.
const GalleryRegistration grids(30, "Cell grids", [](GallerySection& section) {
    auto list = section.add("CPColumnarListBox (focused)", elementList(), {300, 150});
    section.afterOpen([list] {
        // Row indices are 1-based: with row 4 on top, rows 1 to 3 (Hydrogen to Lithium) are
        // scrolled off.
        list->setTopIndex(4);
        // Row 8 is Oxygen, the eighth entry of the table.
        list->selection(Value(8));
        // Column 1, row 8 is Oxygen's name cell; its rectangle is asked for only after the list
        // has been scrolled and the row selected.
        const Point oxygen = list->rectForCell({1, 8}).center();
        // The click is 2500 ms ahead, after the spin section's click at 2000 ms, so this list is
        // the last pane clicked.
        Notifier::script().at(Notifier::millisecondClockValue() + 2500).click(*list, oxygen);
    });
});

}  // namespace
}  // namespace gallery
