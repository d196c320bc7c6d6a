/*
 * Registers a "Picture controls" section of 3D frames, check boxes, picture and bitmap buttons,
 * toggles, bitmap panes and value sets. Small factories set each pane's contents, pictures and
 * selection before the section places it at the size given beside it. Every picture is looked up
 * by name in the global bitmap dictionary.
 */
#include "GallerySection.h"
#include "quorvel/host/graphics/BitmapDictionary.h"
#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/pictures/CP3DCheckBox.h"
#include "quorvel/pictures/CP3DFrame.h"
#include "quorvel/pictures/CP3DRadioButton.h"
#include "quorvel/pictures/CPBitmapButton.h"
#include "quorvel/pictures/CPBitmapPane.h"
#include "quorvel/pictures/CPBitmapToggle.h"
#include "quorvel/pictures/CPHorizontalPictureButton.h"
#include "quorvel/pictures/CPValueSet.h"

namespace gallery {
namespace {

using namespace quorvel;
using namespace quorvel::host;

// Shared by all the factories below; it answers whatever the global dictionary holds under the
// name.
std::shared_ptr<Bitmap> picture(const std::string& name) {
    return BitmapDictionary::global()->at(name);
}

// A titled group frame holding three radio buttons, the second one selected.
std::shared_ptr<CP3DFrame> radioGroup() {
    auto frame = std::make_shared<CP3DFrame>();
    frame->contents("&Speed");
    const char* titles[] = {"Slow", "Medium", "Fast"};
    for (int i = 0; i < 3; ++i) {
        auto radio = std::make_shared<CP3DRadioButton>();
        radio->contents(titles[i]);
        // Only the first radio button gets WS_GROUP added to its default style, marking where the
        // group of three begins.
        if (i == 0) radio->style(radio->defaultStyle() | WS_GROUP);
        // Only i == 1, "Medium", starts selected.
        radio->selection(i == 1);
        // Each button is 18 pixels high and placed 20 pixels below the last: i = 0 spans y 20 to
        // 38, i = 1 spans 40 to 58 and i = 2 spans 60 to 78, all inside the 92-pixel-high frame.
        radio->framingBlock(Rectangle(10, 20 + 20 * i, 130, 38 + 20 * i));
        frame->addSubpane(radio);
    }
    return frame;
}

std::shared_ptr<CP3DCheckBox> checkBox(const std::string& title, bool on) {
    auto box = std::make_shared<CP3DCheckBox>();
    box->contents(title);
    box->selection(on);
    return box;
}

// A picture button with pictures of its own: an arrow, and a bell while selected.
std::shared_ptr<CPHorizontalPictureButton> alarmButton() {
    auto button = std::make_shared<CPHorizontalPictureButton>();
    button->bitmap(picture("arrowRight"));
    // Selected at once, so the bell rather than the arrow is the picture shown.
    button->onBitmap(picture("bell"));
    button->contents("&Alarm");
    button->selection(true);
    return button;
}

std::shared_ptr<CPBitmapToggle> toggle(bool on) {
    auto button = std::make_shared<CPBitmapToggle>();
    button->bitmap(picture("smiley"));
    button->selection(on);
    return button;
}

std::shared_ptr<CPBitmapPane> bitmapPane(const std::string& name, bool stretched) {
    auto pane = std::make_shared<CPBitmapPane>();
    pane->contents(picture(name));
    // Only the stretched pane is told to fit its bounds; the other keeps its picture's own size.
    if (stretched) pane->stretchToFit();
    return pane;
}

std::shared_ptr<CPValueSet> colourSet() {
    auto set = std::make_shared<CPValueSet>();
    set->rowsColumns(2, 4);
    const Color colours[] = {ClrRed, ClrYellow, ClrGreen, ClrCyan,
                             ClrBlue, ClrMagenta, ClrDarkgray, ClrBlack};
    // Items go in row-major order with 1-based row and column: i / 4 + 1 is the row and i % 4 + 1
    // the column, so i = 5 (magenta) lands at row 2, column 2.
    for (int i = 0; i < 8; ++i) set->colorItemRowColumn(Value(colours[i]), i / 4 + 1, i % 4 + 1);
    set->selection({3, 1});
    return set;
}

std::shared_ptr<CPValueSet> textSet() {
    auto set = std::make_shared<CPValueSet>();
    set->rowsColumns(2, 3);
    const char* words[] = {"Left", "Centre", "Right", "Top", "Middle", "Bottom"};
    // Three per row: i = 4 ("Middle") gives row 4 / 3 + 1 = 2 and column 4 % 3 + 1 = 2.
    for (int i = 0; i < 6; ++i) set->textItemRowColumn(Value(words[i]), i / 3 + 1, i % 3 + 1);
    set->selection({2, 2});
    return set;
}

const GalleryRegistration pictures(60, "Picture controls", [](GallerySection& section) {
    section.add("CP3DFrame, radio group", radioGroup(), {140, 92});
    section.add("CP3DCheckBox off", checkBox("&Bold", false), {100, 20});
    section.add("CP3DCheckBox on", checkBox("&Italic", true), {100, 20});
    section.add("CPHorizontalPictureButton", alarmButton(), {100, 20});
    // add answers the pane with its own type, so the button can still be given its bitmap and
    // label after it is placed.
    auto button = section.add("CPBitmapButton", std::make_shared<CPBitmapButton>(), {76, 60});
    button->bitmap(picture("disk"));
    button->contents("&Save");
    section.add("CPBitmapToggle off", toggle(false), {44, 44});
    section.add("CPBitmapToggle on", toggle(true), {44, 44});
    section.add("CPBitmapPane fixedSize", bitmapPane("folder", false), {64, 48});
    section.add("CPBitmapPane stretchToFit", bitmapPane("smiley", true), {96, 48});
    section.add("CPValueSet colours", colourSet(), {120, 50});
    section.add("CPValueSet texts", textSet(), {150, 50});
});

}  // namespace
}  // namespace gallery
