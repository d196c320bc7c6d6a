/*
 * Keeps the library's pane classes in two static tables, one of panes built on CPSubPane and one
 * of classes built on host controls, each row holding a class name, a family label, a factory and
 * the events the class may fire. Each table is built once, on its first use, and lookups scan it
 * by name. registerClasses copies every factory from both tables into the host's global registry,
 * plus one for the columnar list box's field class. The abstract and helper lists are bare names
 * with no factories.
 */
#include "quorvel/catalogue/PaneCatalogue.h"

#include "quorvel/grids/CPCLBField.h"
#include "quorvel/grids/CPChildEntryField.h"
#include "quorvel/grids/CPColumnarListBox.h"
#include "quorvel/grids/CPEntryField.h"
#include "quorvel/grids/CPTableEditor.h"
#include "quorvel/host/objects/Registry.h"
#include "quorvel/pictures/CP3DCheckBox.h"
#include "quorvel/pictures/CP3DFrame.h"
#include "quorvel/pictures/CP3DRadioButton.h"
#include "quorvel/pictures/CPBitmapButton.h"
#include "quorvel/pictures/CPBitmapPane.h"
#include "quorvel/pictures/CPBitmapToggle.h"
#include "quorvel/pictures/CPHorizontalPictureButton.h"
#include "quorvel/pictures/CPValueSet.h"
#include "quorvel/spin/CPDateEditor.h"
#include "quorvel/spin/CPNumericEditor.h"
#include "quorvel/spin/CPSpinButton.h"
#include "quorvel/spin/CPSpinEditor.h"
#include "quorvel/spin/CPTimeEditor.h"
#include "quorvel/tree/CPHierarchicalListBox.h"
#include "quorvel/valuators/CPCircularGauge.h"
#include "quorvel/valuators/CPGauge.h"
#include "quorvel/valuators/CPHorizontalBarGauge.h"
#include "quorvel/valuators/CPHorizontalSlider.h"
#include "quorvel/valuators/CPValuator.h"
#include "quorvel/valuators/CPVerticalBarGauge.h"
#include "quorvel/valuators/CPVerticalSlider.h"

namespace quorvel {

namespace {

// Builds a row from a default-constructed sample that serves only to read the class name; the
// factory makes a new shared pane per call, and the events come from the class's static
// supportedEvents.
template <typename Pane>
PaneCatalogue::Entry entry(const char* family) {
    Pane sample;
    return {sample.className(), family, [] { return std::make_shared<Pane>(); },
            Pane::supportedEvents()};
}

// The same as entry, but for host-control classes, whose factory yields a host::SubPane.
template <typename Control>
PaneCatalogue::ControlEntry control(const char* family) {
    Control sample;
    return {sample.className(), family, [] { return std::make_shared<Control>(); },
            Control::supportedEvents()};
}

}  // namespace

const std::vector<PaneCatalogue::Entry>& PaneCatalogue::entries() {
    // A function-local static, so the table, and the sample instance behind each row, is made on
    // first use; the order here is the order callers iterate in.
    static const std::vector<Entry> all = {
        entry<CPSubPane>("foundation"),
        entry<CPSpinEditor>("spin"),
        entry<CPDateEditor>("spin"),
        entry<CPTimeEditor>("spin"),
        entry<CPNumericEditor>("spin"),
        entry<CPSpinButton>("spin"),
        entry<CPValuator>("valuators"),
        entry<CPGauge>("valuators"),
        entry<CPCircularGauge>("valuators"),
        entry<CPHorizontalBarGauge>("valuators"),
        entry<CPVerticalBarGauge>("valuators"),
        entry<CPHorizontalSlider>("valuators"),
        entry<CPVerticalSlider>("valuators"),
        entry<CP3DFrame>("pictures"),
        entry<CPBitmapPane>("pictures"),
        entry<CPBitmapButton>("pictures"),
        entry<CPBitmapToggle>("pictures"),
        entry<CPHorizontalPictureButton>("pictures"),
        entry<CP3DCheckBox>("pictures"),
        entry<CP3DRadioButton>("pictures"),
        entry<CPValueSet>("pictures"),
        entry<CPColumnarListBox>("grids"),
        entry<CPTableEditor>("grids"),
    };
    return all;
}

// A linear search returning a pointer into the static table, which lives as long as the program;
// an unknown name gives nullptr.
const PaneCatalogue::Entry* PaneCatalogue::find(const std::string& className) {
    for (const Entry& e : entries())
        if (e.className == className) return &e;
    return nullptr;
}

const std::vector<PaneCatalogue::ControlEntry>& PaneCatalogue::controls() {
    static const std::vector<ControlEntry> all = {
        control<CPHierarchicalListBox>("tree"),
        control<CPEntryField>("grids"),
        control<CPChildEntryField>("grids"),
    };
    return all;
}

const PaneCatalogue::ControlEntry* PaneCatalogue::findControl(const std::string& className) {
    for (const ControlEntry& e : controls())
        if (e.className == className) return &e;
    return nullptr;
}

// Names only: these classes have no row, so find returns nullptr for them.
const std::vector<std::string>& PaneCatalogue::abstractClasses() {
    static const std::vector<std::string> names = {"CPSlider", "CPScrollingPane"};
    return names;
}

const std::vector<std::string>& PaneCatalogue::helperClasses() {
    static const std::vector<std::string> names = {"CPTreeNode"};
    return names;
}

void PaneCatalogue::registerClasses() {
    for (const Entry& e : entries())
        host::Registry::global().registerClass(e.className, [make = e.make] { return make(); });
    for (const ControlEntry& e : controls())
        host::Registry::global().registerClass(e.className, [make = e.make] { return make(); });
    // The list box's columns, which its builder text makes with "CPCLBField new".
    host::Registry::global().registerClass(CPCLBField::ClassName, [] { return std::make_shared<CPCLBField>(); });
}

}  // namespace quorvel
