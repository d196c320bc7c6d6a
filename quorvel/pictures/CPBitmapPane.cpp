/*
 * Shows a single picture, either at its own size from the top-left corner or stretched over the
 * pane, on the parent's background colour. Clicks pass through the pane to whatever lies beneath
 * it. The method table turns host values into calls on `contents` and `cpStyle` for the builder.
 * When no picture is set, painting takes the first picture of the global dictionary and keeps it,
 * so later size queries see it.
 */
#include "quorvel/pictures/CPBitmapPane.h"

#include "quorvel/foundation/BuilderTextWriter.h"
#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/graphics/BitmapDictionary.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/PenStateScope.h"

namespace quorvel {

using namespace host;

namespace {

constexpr Point SizeWithoutBitmap{50, 50};

CPBitmapPane& paneOf(Object& self) {
    // No check is made: every receiver of these table entries must be a CPBitmapPane.
    return static_cast<CPBitmapPane&>(self);
}

}  // namespace

MethodTable& CPBitmapPane::classMethods() {
    static MethodTable table(&CPSubPane::classMethods(), {
        {"contents", [](Object& self, const MethodTable::Arguments&) {
             return Value(paneOf(self).contents());
         }},
        {"contents:", [](Object& self, const MethodTable::Arguments& args) {
             const Value& picture = args.at(0);
             // A value that is not a bitmap clears the picture.
             paneOf(self).contents(picture.isBitmap() ? picture.asBitmap() : nullptr);
             return Value();
         }},
        {"cpStyle", [](Object& self, const MethodTable::Arguments&) {
             return paneOf(self).cpStyle();
         }},
        {"cpStyle:", [](Object& self, const MethodTable::Arguments& args) {
             const Value& name = args.at(0);
             // An absent value clears the style; any other value is read as its string.
             paneOf(self).cpStyle(name.isAbsent() ? std::nullopt
                                                  : std::optional<std::string>(name.asString()));
             return Value();
         }},
        {"fixedSize", MethodTable::action(&CPBitmapPane::fixedSize)},
        {"stretchToFit", MethodTable::action(&CPBitmapPane::stretchToFit)},
    });
    return table;
}

CPBitmapPane::CPBitmapPane() = default;

void CPBitmapPane::contents(std::shared_ptr<Bitmap> picture) {
    m_contents = std::move(picture);
    // Repaints only once the window exists.
    if (isHandleOk()) invalidateRect();
}

Value CPBitmapPane::cpStyle() const {
    return m_cpStyle ? Value::name(*m_cpStyle) : Value();
}

// --- Drawing ---------------------------------------------------------------------------------

void CPBitmapPane::displayWithInRect(Pen& pen, const Rectangle& r) {
    if (!m_contents) {
        // The fallback is stored in `m_contents`, so it stays after this paint. An empty
        // dictionary leaves the pane blank.
        auto pictures = BitmapDictionary::global()->values();
        if (!pictures.empty()) m_contents = pictures.front();
    }
    PenStateScope paneCoordinates(pen, r.origin);
    // Fills the whole pane first, because erasing the background is skipped.
    if (Window* owner = parent()) pen.fillColor(rect(), owner->backColor());
    pen.foreColor(foreColor());
    pen.backColor(backColor());
    // A picture the application released draws nothing.
    const auto picture = Bitmap::drawable(m_contents);
    if (!picture) return;
    // Unstretched, a picture larger than the pane is cut off at the pane's edge.
    if (isStretched())
        pen.copyBitmapFromTo(*picture, picture->boundingBox(), Rectangle(Point(), r.extent()));
    else
        pen.copyBitmapFromAt(*picture, picture->boundingBox(), Point());
}

Point CPBitmapPane::suggestedSize() const {
    const auto picture = Bitmap::drawable(m_contents);
    // Falls back to 50 by 50 when there is no drawable picture.
    return picture ? picture->extent() : SizeWithoutBitmap;
}

bool CPBitmapPane::usesColor() const {
    const auto picture = Bitmap::drawable(m_contents);
    // Only a monochrome picture reports that it uses the pane's colours.
    return picture && picture->isMono();
}

// --- Window messages ------------------------------------------------------------------------

Value CPBitmapPane::wmNchittestWith(WParam, LParam) {
    return Value(HTTRANSPARENT);
}

Value CPBitmapPane::wmErasebkgndWith(WParam, LParam) {
    return {};
}

// --- Builder protocol -----------------------------------------------------------------------

CPSubPane::Names CPBitmapPane::mutationTypes() const {
    return {"Button", "CPBitmapButton", "CPBitmapPane"};
}

CPSubPane::Names CPBitmapPane::mutationExceptions() const {
    return {"Toggle", "CPHorizontalPictureButton"};
}

void CPBitmapPane::copySpecificsTo(CPSubPane& other) const {
    auto* pane = dynamic_cast<CPBitmapPane*>(&other);
    if (!pane) return;
    pane->contents(m_contents);
    pane->cpStyle(m_cpStyle);
}

void CPBitmapPane::storeSpecificsOnIndentString(std::ostream& stream,
                                                const std::string& indent) const {
    BuilderTextWriter(stream, indent).bitmapMessage("contents: ", m_contents);
}

}  // namespace quorvel
