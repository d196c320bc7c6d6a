/*
 * Registers a "Spin editors" section with a date editor, two time editors, a spin button and a
 * numeric editor, all the same size and all with fixed contents. Once the gallery is open, it
 * schedules a click on the date editor's day field.
 */
#include <memory>

#include "GallerySection.h"
#include "quorvel/host/interface/Date.h"
#include "quorvel/host/windows/InputScript.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/interface/Time.h"
#include "quorvel/spin/CPDateEditor.h"
#include "quorvel/spin/CPNumericEditor.h"
#include "quorvel/spin/CPSpinButton.h"
#include "quorvel/spin/CPTimeEditor.h"

namespace gallery {
namespace {

using quorvel::host::Date;
using quorvel::host::Point;
using quorvel::host::Time;

// One size shared by all five editors in the section.
constexpr Point EditorSize(130, 24);

std::shared_ptr<quorvel::CPTimeEditor> timeEditor(const char* format) {
    auto editor = std::make_shared<quorvel::CPTimeEditor>();
    editor->format(format);
    // Both time editors show the same time, 21:41:00, so their two pictures differ only by their
    // format.
    editor->contents(Time::hoursMinutesSeconds(21, 41, 0));
    return editor;
}

// Fixed values so the picture does not change with the clock. The date editor's day field is
// clicked once the gallery is open; the columnar list box takes the focus after it.
const GalleryRegistration spin(20, "Spin editors", [](GallerySection& section) {
    auto date = std::make_shared<quorvel::CPDateEditor>();
    date->century(true);
    date->contents(Date::newDayMonthYear(24, 12, 2024));
    section.add("CPDateEditor", date, EditorSize);
    section.add("CPTimeEditor (hour12)", timeEditor("hour12"), EditorSize);
    section.add("CPTimeEditor (hour24)", timeEditor("hour24"), EditorSize);

    auto button = std::make_shared<quorvel::CPSpinButton>();
    button->selection(quorvel::host::Value("Wednesday"));
    section.add("CPSpinButton", button, EditorSize);

    auto number = std::make_shared<quorvel::CPNumericEditor>();
    number->min(0);
    number->max(1000);
    number->value(250);
    // The value 250 lies inside the 0 to 1000 range set just above.
    section.add("CPNumericEditor (0..1000)", number, EditorSize);

    section.afterOpen([date] {
        // The day field's rectangle is read inside afterOpen, once the window is open, not while
        // the section is being built.
        const auto day = date->dayField()->rect()->center();
        // 2000 ms ahead, before the grid section's click at 2500 ms, so the list box takes the
        // focus after this editor.
        quorvel::host::Notifier::script()
            .at(quorvel::host::Notifier::millisecondClockValue() + 2000)
            .click(*date, day);
    });
});

}  // namespace
}  // namespace gallery
