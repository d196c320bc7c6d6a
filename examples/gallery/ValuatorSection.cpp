#include <memory>
#include <vector>

#include "GallerySection.h"
#include "quorvel/host/objects/Color.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/valuators/CPCircularGauge.h"
#include "quorvel/valuators/CPHorizontalBarGauge.h"
#include "quorvel/valuators/CPHorizontalSlider.h"
#include "quorvel/valuators/CPVerticalBarGauge.h"
#include "quorvel/valuators/CPVerticalSlider.h"

namespace gallery {
namespace {

using quorvel::host::Notifier;
using quorvel::host::Point;

template <typename Pane>
std::shared_ptr<Pane> percentPane(int value) {
    auto pane = std::make_shared<Pane>();
    pane->min(0);
    pane->max(100);
    pane->value(value);
    return pane;
}

// The gauges follow the horizontal slider through its events; the picture is taken after a
// scripted drag of its thumb from 10 to 65, so the fills, the pie and the percentages show.
const GalleryRegistration valuators(50, "Valuators", [](GallerySection& section) {
    auto slider = section.add("CPHorizontalSlider (drives the gauges)",
                              percentPane<quorvel::CPHorizontalSlider>(10), {200, 24});
    auto bar = section.add("CPHorizontalBarGauge", percentPane<quorvel::CPHorizontalBarGauge>(10),
                           {200, 24});
    auto column = section.add("CPVerticalBarGauge", percentPane<quorvel::CPVerticalBarGauge>(10),
                              {28, 110});
    column->foreColor(quorvel::host::rgb(88, 150, 230));
    auto pie = section.add("CPCircularGauge", percentPane<quorvel::CPCircularGauge>(10), {110, 110});
    pie->foreColor(quorvel::host::rgb(240, 170, 60));
    section.add("CPVerticalSlider", percentPane<quorvel::CPVerticalSlider>(40), {24, 110});

    std::vector<std::shared_ptr<quorvel::CPGauge>> gauges{bar, column, pie};
    auto follow = [slider, gauges] {
        for (const auto& gauge : gauges) gauge->value(slider->value());
    };
    slider->when("valueChanging", follow);
    slider->when("valueChanged", follow);

    section.afterOpen([slider] {
        // Thumb at 2 + (10 * 175) // 100 = 19; grabbed 10 pixels in, released at 126 so that
        // it stops at 116, which means 65.
        const auto now = Notifier::millisecondClockValue();
        Notifier::script().at(now + 10).press(*slider, {29, 12})
            .wait(50).move(*slider, {60, 12})
            .wait(50).move(*slider, {100, 12})
            .wait(50).move(*slider, {126, 12})
            .wait(50).release(*slider, {126, 12});
    });
});

}  // namespace
}  // namespace gallery
