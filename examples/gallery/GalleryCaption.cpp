/*
 * Draws a caption in the window's face colour. A title gets a navy button font and an etched rule
 * along its bottom edge, and a pane caption gets black list-font text.
 */
#include "GalleryCaption.h"

#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/SystemColors.h"

namespace gallery {

using namespace quorvel::host;

GalleryCaption::GalleryCaption(std::string text, bool title)
    : m_text(std::move(text)), m_title(title) {}

void GalleryCaption::display() {
    doGraphics([this] {
        Pen& pen = *this->pen();
        Rectangle area(Point(), extent());
        // The whole area is filled first, and the text is then drawn with a transparent
        // background, so only the glyphs cover the fill.
        pen.fillColor(area, SystemColors::face());
        pen.font(Font::fromFont(m_title ? "ButtonFont" : "ListFont"));
        pen.setBackMode(TRANSPARENT);
        pen.foreColor(m_title ? rgb(0, 0, 128) : ClrBlack);
        pen.displayTextAt(m_text, Point(0, 0));
        if (m_title) {
            // The dark shadow line sits above the light highlight line, which gives the rule its
            // etched look.
            pen.foreColor(SystemColors::shadow());
            pen.lineFromTo(Point(0, area.bottom() - 2), Point(area.right(), area.bottom() - 2));
            pen.foreColor(SystemColors::highlight());
            pen.lineFromTo(Point(0, area.bottom() - 1), Point(area.right(), area.bottom() - 1));
        }
    });
}

}  // namespace gallery
