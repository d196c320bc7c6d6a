#include "GallerySection.h"
#include "quorvel/grids/CPEntryField.h"
#include "quorvel/grids/CPTableEditor.h"

namespace gallery {
namespace {

using namespace quorvel;
using namespace quorvel::host;

// A small budget: named columns, numbered rows, some cells filled, and the in-place editor
// open over the selected cell.
std::shared_ptr<CPTableEditor> budget() {
    auto table = std::make_shared<CPTableEditor>();
    table->columnHeaders(Value::orderedCollection({Value("Item"), Value("Jan"), Value("Feb")}));
    table->rows(6);
    table->cellWidth(7);
    const char* cells[][3] = {{"Rent", "900", "900"}, {"Food", "310", "285"}, {"Travel", "45", ""},
                              {"Books", "", "32"}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column)
            if (*cells[row][column]) table->cellAtPut({column + 1, row + 1}, Value(cells[row][column]));
    table->selection({2, 2});
    return table;
}

const GalleryRegistration table(31, "Lists and grids", [](GallerySection& section) {
    section.add("CPTableEditor", budget(), {220, 152});
});

// The entry field on its own, after the tree list so that the row keeps one line.
const GalleryRegistration entry(33, "Lists and grids", [](GallerySection& section) {
    auto field = std::make_shared<CPEntryField>();
    field->setContents("Quorvel");
    section.add("CPEntryField", field, {120, 24});
});

}  // namespace
}  // namespace gallery
