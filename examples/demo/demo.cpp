// The demo picture: one labelled sample of every drawing operation of the graphics tool,
// drawn headless into a surface and written as a PNG.
//
//     demo [--out FILE]        (default demo.png)

#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/graphics/BitmapDictionary.h"
#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/Surface.h"
#include "quorvel/host/graphics/SystemColors.h"

using namespace quorvel::host;

namespace {

// Samples are laid out four to a row, left to right, and main rounds the row count up so a last,
// partly filled row still gets its own band of cells.
constexpr int Columns = 4;
// Each sample's cell in canvas pixels; four columns make the canvas 4 × 250 = 1000 wide.
constexpr Point CellExtent(250, 170);
// Height of the caption strip at the top of each cell; drawSample starts the drawing area 4 pixels
// below it, at cell top + 22.
constexpr int LabelHeight = 18;

// One sample: its label and the drawing, given a pen and the sample's area below the label.
struct Sample {
    std::string label;
    // Called with the sample's area in canvas coordinates, after drawSample has clipped the pen to
    // that area and reset its colours and background mode.
    std::function<void(Pen&, const Rectangle&)> draw;
};

// The bitmap dictionary, or no dictionary and the error text when loading failed; the bitmap
// samples read it through a reference, so it must outlive them.
struct Art {
    std::shared_ptr<BitmapDictionary> dictionary;
    std::string missing;   // why the dictionary files could not be read, if they could not

    // Answers null when the dictionary did not load, so callers either fall back to orStandIn or
    // check the result and draw a note instead.
    std::shared_ptr<Bitmap> at(const std::string& name) const {
        return dictionary ? dictionary->at(name) : nullptr;
    }
    std::shared_ptr<Bitmap> sysAt(const std::string& name) const {
        return dictionary ? dictionary->sysAt(name) : nullptr;
    }
};

// Both dictionary files must load: the dictionary is stored only after the second addBitmaps call
// returns, so a HostError from either file leaves art.dictionary null and keeps the message. Other
// exception types are not caught here.
Art loadArt() {
    Art art;
    try {
        auto dictionary = std::make_shared<BitmapDictionary>();
        dictionary->addBitmaps("bitmaps.bdt");
        dictionary->addSystemBitmaps("system.bdt");
        art.dictionary = dictionary;
    } catch (const HostError& e) {
        art.missing = e.what();
    }
    return art;
}

// A bitmap drawn here when the dictionary is not available, so every sample still shows.
std::shared_ptr<Bitmap> standIn() {
    // Draws a new 24 × 24 picture on each call: a yellow square, an ellipse outline about its
    // centre (12, 12), two small black squares and a line below them.
    auto bitmap = Bitmap::screenExtent({24, 24});
    auto pen = bitmap->pen();
    pen->fillColor(bitmap->boundingBox(), ClrYellow);
    pen->place({12, 12});
    pen->foreColor(ClrBlack);
    pen->ellipseMinor(11, 11);
    pen->fillColor({7, 8, 10, 11}, ClrBlack);
    pen->fillColor({14, 8, 17, 11}, ClrBlack);
    pen->lineFromTo({7, 16}, {17, 16});
    return bitmap;
}

std::shared_ptr<Bitmap> orStandIn(std::shared_ptr<Bitmap> bitmap) {
    return bitmap ? bitmap : standIn();
}

// Sets the font, transparent background and black text on the pen and leaves them set; drawSample
// resets the colours and mode afterwards but not the font, so a sample that sets no font draws in
// ListFont.
void caption(Pen& pen, const std::string& text, Point at) {
    pen.font(Font::fromFont("ListFont"));
    pen.setBackMode(TRANSPARENT);
    pen.foreColor(ClrBlack);
    pen.displayTextAt(text, at);
}

// Stripes of colour to show what inversion and raster operations do to what is beneath.
void stripes(Pen& pen, const Rectangle& r) {
    const Color colours[] = {ClrRed, ClrGreen, ClrBlue, ClrYellow, ClrWhite, ClrDarkgray};
    // Integer division: a width of 230 gives six stripes of 38, covering 228 pixels and leaving
    // the last 2 columns on the right unpainted.
    int width = r.width() / 6;
    for (int i = 0; i < 6; ++i)
        pen.fillColor({r.left() + i * width, r.top(), r.left() + (i + 1) * width, r.bottom()},
                      colours[i]);
}

std::vector<Sample> rectangleSamples() {
    return {
        {"fill:color:  [l,r) x [t,b)", [](Pen& pen, const Rectangle& r) {
             // The second rectangle overlaps the first, so the overlap shows which fill came last.
             pen.fillColor({r.left() + 10, r.top() + 10, r.left() + 110, r.top() + 60}, ClrBlue);
             pen.backColor(ClrCyan);
             pen.fill({r.left() + 60, r.top() + 40, r.left() + 200, r.top() + 120});
         }},
        {"drawRectangle: (outline)", [](Pen& pen, const Rectangle& r) {
             pen.foreColor(ClrDarkred);
             // Six nested outlines, inset by 10, 20, … 60 pixels.
             for (int i = 0; i < 6; ++i) pen.drawRectangle(r.insetBy(10 + 10 * i));
         }},
        {"rectangleFilled: (GDI Rectangle)", [](Pen& pen, const Rectangle& r) {
             pen.foreColor(ClrBlack);
             pen.backColor(ClrYellow);
             pen.rectangleFilled({r.left() + 10, r.top() + 10, r.left() + 120, r.top() + 80});
             pen.backColor(ClrMagenta);
             pen.rectangleFilled({r.left() + 80, r.top() + 50, r.left() + 220, r.top() + 130});
         }},
        {"reverse: (invert), twice on the right", [](Pen& pen, const Rectangle& r) {
             stripes(pen, r.insetBy(Point(6, 10)));
             // A second reverse of the same rectangle undoes the first, so the right-hand box
             // should show the stripes unchanged while the left one shows them inverted.
             pen.reverse({r.left() + 20, r.top() + 30, r.left() + 120, r.top() + 110});
             Rectangle twice(r.left() + 140, r.top() + 30, r.left() + 230, r.top() + 110);
             pen.reverse(twice);
             pen.reverse(twice);
         }},
    };
}

std::vector<Sample> lineSamples() {
    return {
        {"lineFrom:to: (end point left out)", [](Pen& pen, const Rectangle& r) {
             Point centre = r.center();
             pen.foreColor(ClrDarkblue);
             // Thirteen rays up and thirteen down from the centre, their ends spaced 18 pixels
             // apart from dx = −108 to +108.
             for (int i = 0; i <= 12; ++i) {
                 int dx = (i - 6) * 18;
                 pen.lineFromTo(centre, centre + Point(dx, -60));
                 pen.lineFromTo(centre, centre + Point(dx, 60));
             }
         }},
        {"moveTo: lineTo: and setPixel:", [](Pen& pen, const Rectangle& r) {
             pen.foreColor(ClrDarkgreen);
             pen.moveTo(r.origin + Point(10, 130));
             // Eleven segments alternating between y = 20 (odd i) and y = 130 (even i), ending at
             // x = 230.
             for (int i = 1; i <= 11; ++i)
                 pen.lineTo(r.origin + Point(10 + i * 20, i % 2 ? 20 : 130));
             // One pixel every 4 across; (x % 16) − 8 cycles −8, −4, 0, 4, giving a sawtooth
             // around y = 75.
             for (int x = 0; x < 200; x += 4)
                 pen.setPixel(r.origin + Point(20 + x, 75 + (x % 16) - 8), ClrRed);
         }},
        {"drawFocusRect: (once; twice on the right)", [](Pen& pen, const Rectangle& r) {
             pen.fillColor(r, SystemColors::face());
             pen.drawFocusRect({r.left() + 10, r.top() + 10, r.left() + 110, r.top() + 60});
             pen.drawFocusRect({r.left() + 20, r.top() + 70, r.left() + 110, r.top() + 140});
             Rectangle twice(r.left() + 130, r.top() + 10, r.left() + 230, r.top() + 140);
             // The second focus rectangle on the same box is expected to undo the first, leaving
             // the right box empty.
             pen.drawFocusRect(twice);
             pen.drawFocusRect(twice);
         }},
        {"ellipse:minor: (outline)", [](Pen& pen, const Rectangle& r) {
             // The ellipses are drawn about the placed point, so all three share the area's
             // centre.
             pen.place(r.center());
             pen.foreColor(ClrBlack);
             pen.ellipseMinor(110, 65);
             pen.foreColor(ClrRed);
             pen.ellipseMinor(60, 60);
             pen.foreColor(ClrBlue);
             pen.ellipseMinor(20, 50);
         }},
    };
}

std::vector<Sample> borderSamples() {
    return {
        {"drawRect3D depth 2: out in outline", [](Pen& pen, const Rectangle& r) {
             pen.fillColor(r, SystemColors::face());
             const char* styles[] = {"out", "in", "outline"};
             for (int i = 0; i < 3; ++i) {
                 // Boxes at x offsets 10, 88 and 166, each 68 wide, so the third ends at 234,
                 // inside the 242-pixel area.
                 Rectangle box = Rectangle::originExtent(r.origin + Point(10 + 78 * i, 20),
                                                         {68, 100});
                 pen.drawRect3DDepthStyle(box, 2, styles[i]);
             }
         }},
        {"drawRect3D depth 1: out in outline", [](Pen& pen, const Rectangle& r) {
             pen.fillColor(r, SystemColors::face());
             const char* styles[] = {"out", "in", "outline"};
             for (int i = 0; i < 3; ++i) {
                 Rectangle box = Rectangle::originExtent(r.origin + Point(10 + 78 * i, 20),
                                                         {68, 100});
                 // A black outline under each box so the depth-1 border can be compared against
                 // it.
                 pen.foreColor(ClrBlack);
                 pen.drawRectangle(box);
                 pen.drawRect3DDepthStyle(box, 1, styles[i]);
             }
         }},
        {"drawEdge: BUMP, SOFT|MIDDLE, FLAT", [](Pen& pen, const Rectangle& r) {
             pen.fillColor(r, ClrWhite);
             auto box = [&](int i) {
                 return Rectangle::originExtent(r.origin + Point(10 + 78 * i, 20), {68, 100});
             };
             pen.drawEdge(box(0), EDGE_BUMP, BF_RECT);
             pen.drawEdge(box(1), EDGE_RAISED, BF_RECT | BF_SOFT | BF_MIDDLE);
             pen.drawEdge(box(2), EDGE_SUNKEN, BF_RECT | BF_FLAT);
         }},
        {"pieFilled:minor:angles: (gauge at 22%)", [](Pen& pen, const Rectangle& r) {
             Point centre = r.center();
             // Fore and back colours are set equal before each pie so its outline matches its
             // fill; the ellipse drawn after both pies outlines the whole gauge.
             pen.place(centre);
             pen.foreColor(ClrDarkblue);
             pen.backColor(ClrDarkblue);
             pen.pieFilledMinorAngles(70, 65, {270, 80});
             pen.foreColor(ClrWhite);
             pen.backColor(ClrWhite);
             pen.pieFilledMinorAngles(70, 65, {350, 280});
             pen.foreColor(ClrBlack);
             pen.ellipseMinor(70, 65);
             pen.font(Font::fromFont("ButtonFont"));
             pen.setBackMode(TRANSPARENT);
             // Centred on the placed centre, with the transparent mode set just before, so the
             // pies show behind the text.
             pen.centerText("22%");
             // A second, smaller pie placed to the upper right, in its own colours.
             pen.place(centre + Point(90, -40));
             pen.foreColor(ClrRed);
             pen.backColor(ClrYellow);
             pen.pieFilledMinorAngles(30, 30, {45, -270});
         }},
    };
}

// A cross marking the reference point of an aligned text.
void mark(Pen& pen, Point p) {
    pen.foreColor(ClrRed);
    // Each arm runs from −4 to +5 because lineFrom:to: leaves out the end point, so the drawn
    // cross spans −4 to +4 about p.
    pen.lineFromTo(p - Point(4, 0), p + Point(5, 0));
    pen.lineFromTo(p - Point(0, 4), p + Point(0, 5));
}

std::vector<Sample> textSamples() {
    return {
        {"displayText:at: ButtonFont, ListFont", [](Pen& pen, const Rectangle& r) {
             pen.font(Font::fromFont("ButtonFont"));
             pen.backColor(ClrYellow);
             // Drawn in the OPAQUE mode drawSample set, so the yellow background fills behind this
             // line only.
             pen.displayTextAt("ButtonFont opaque", r.origin + Point(10, 10));
             pen.setBackMode(TRANSPARENT);
             pen.displayTextAt("ButtonFont transparent", r.origin + Point(10, 32));
             pen.font(Font::fromFont("ListFont"));
             pen.setBackMode(OPAQUE);
             pen.backColor(ClrCyan);
             pen.displayTextAt("ListFont opaque", r.origin + Point(10, 60));
             pen.setBackMode(TRANSPARENT);
             pen.foreColor(ClrDarkblue);
             pen.displayTextAt("ListFont transparent 0123456789", r.origin + Point(10, 82));
             pen.foreColor(ClrDarkred);
             pen.displayTextAt("Ünïcödé: äöü ß € ©", r.origin + Point(10, 104));
         }},
        {"setTextAlign: (red cross = point)", [](Pen& pen, const Rectangle& r) {
             struct Aligned {
                 int align;
                 const char* text;
                 Point at;
             };
             // Reference points in area coordinates; the red cross at each shows where the text
             // sits relative to its point for that alignment.
             const Aligned cases[] = {
                 {TA_LEFT | TA_TOP, "left top", {10, 15}},
                 {TA_RIGHT | TA_TOP, "right top", {230, 15}},
                 {TA_CENTER | TA_BASELINE, "centre baseline", {120, 70}},
                 {TA_LEFT | TA_BOTTOM, "left bottom", {10, 130}},
                 {TA_RIGHT | TA_BOTTOM, "right bottom", {230, 130}},
             };
             pen.font(Font::fromFont("ListFont"));
             pen.backColor(rgb(220, 220, 255));
             for (const Aligned& a : cases) {
                 // The alignment stays on the pen after this sample; drawSample resets it to
                 // left/top before the next one.
                 pen.setTextAlign(a.align);
                 pen.foreColor(ClrBlack);
                 pen.displayTextAt(a.text, r.origin + a.at);
                 mark(pen, r.origin + a.at);
             }
         }},
        {"winDrawText:at: (& mnemonics)", [](Pen& pen, const Rectangle& r) {
             pen.fillColor(r, SystemColors::face());
             pen.setBackMode(TRANSPARENT);
             pen.font(Font::fromFont("ButtonFont"));
             // An ampersand marks the next character as a mnemonic and a doubled ampersand draws
             // one; the fourth string carries two markers.
             pen.winDrawTextAt("&File", r.origin + Point(10, 15));
             pen.winDrawTextAt("E&dit", r.origin + Point(60, 15));
             pen.winDrawTextAt("&View", r.origin + Point(110, 15));
             pen.winDrawTextAt("&A&B: last", r.origin + Point(160, 15));
             pen.font(Font::fromFont("ListFont"));
             pen.winDrawTextAt("Save &As...", r.origin + Point(10, 45));
             pen.winDrawTextAt("Fish && Chips (no mnemonic)", r.origin + Point(10, 70));
             pen.winDrawTextAt("E&xit", r.origin + Point(10, 95));
             pen.foreColor(ClrDarkgray);
             pen.winDrawTextAt("&Disabled look", r.origin + Point(10, 120));
         }},
        {"winDrawText:in:format: (DrawText)", [](Pen& pen, const Rectangle& r) {
             pen.font(Font::fromFont("ListFont"));
             pen.setBackMode(TRANSPARENT);
             // Three 76-pixel boxes at x 4, 84 and 164, the last ending at 240; the text mixes a
             // bare "\n" and "\r\n" line break.
             const int formats[] = {DT_LEFT, DT_CENTER, DT_RIGHT};
             for (int i = 0; i < 3; ++i) {
                 Rectangle box = Rectangle::originExtent(r.origin + Point(4 + 80 * i, 4), {76, 70});
                 pen.foreColor(ClrDarkgray);
                 pen.drawRectangle(box);
                 pen.foreColor(ClrBlack);
                 pen.winDrawTextInFormat("Header\nline two\r\n&Third", box, formats[i]);
             }
             Rectangle single = Rectangle::originExtent(r.origin + Point(4, 84), {236, 30});
             pen.foreColor(ClrDarkgray);
             pen.drawRectangle(single);
             pen.foreColor(ClrDarkblue);
             pen.winDrawTextInFormat("single line, centred both ways", single,
                                     DT_SINGLELINE | DT_CENTER | DT_VCENTER);
             Rectangle clipped = Rectangle::originExtent(r.origin + Point(4, 122), {120, 20});
             pen.foreColor(ClrDarkgray);
             pen.drawRectangle(clipped);
             pen.foreColor(ClrDarkred);
             // The text is longer than the 120-pixel box and is clipped to it.
             pen.winDrawTextInFormat("clipped to its rectangle, this text", clipped,
                                     DT_SINGLELINE | DT_VCENTER);
         }},
    };
}

std::vector<Sample> bitmapSamples(const Art& art) {
    return {
        {"copyBitmap: COPY AND PAINT INVERT", [&art](Pen& pen, const Rectangle& r) {
             // Stripes behind the pictures, so each raster operation shows how it combines with
             // what is beneath.
             stripes(pen, r.insetBy(Point(4, 40)));
             auto picture = orStandIn(art.at("smiley"));
             const std::pair<int, const char*> rops[] = {
                 {SRCCOPY, "COPY"}, {SRCAND, "AND"}, {SRCPAINT, "PAINT"}, {SRCINVERT, "INV"}};
             for (int i = 0; i < 4; ++i) {
                 // The four copies sit 60 pixels apart from x = 10, each with its operation's
                 // caption in the same column at y = 10.
                 Point at = r.origin + Point(10 + 60 * i, 60);
                 pen.copyBitmapFromAtRule(*picture, picture->boundingBox(), at, rops[i].first);
                 caption(pen, rops[i].second, r.origin + Point(10 + 60 * i, 10));
             }
         }},
        {"mono bitmap: 0 = text colour, 1 = back", [&art](Pen& pen, const Rectangle& r) {
             auto bell = art.at("bell");
             if (!bell) {
                 caption(pen, "(no mono bitmap: dictionary missing)", r.origin + Point(4, 60));
                 return;
             }
             const std::pair<Color, Color> colours[] = {
                 {ClrBlack, ClrWhite}, {ClrRed, ClrYellow}, {ClrWhite, ClrDarkblue}};
             for (int i = 0; i < 3; ++i) {
                 pen.foreColor(colours[i].first);
                 pen.backColor(colours[i].second);
                 // Each copy is stretched to twice the bitmap's extent, under a different pair of
                 // fore and back colours.
                 pen.copyBitmapFromTo(*bell, bell->boundingBox(),
                                      Rectangle::originExtent(r.origin + Point(10 + 78 * i, 30),
                                                              bell->extent() * 2));
             }
         }},
        {"copyBitmap:from:to: (stretch, mirror)", [&art](Pen& pen, const Rectangle& r) {
             auto picture = orStandIn(art.at("smiley"));
             Rectangle box = picture->boundingBox();
             Point e = picture->extent();
             // Left to right: the picture at its own size, three times larger, then three times
             // larger and mirrored by giving the destination its right edge before its left.
             pen.copyBitmapFromAt(*picture, box, r.origin + Point(10, 10));
             pen.copyBitmapFromTo(*picture, box, Rectangle::originExtent(r.origin + Point(10, 50),
                                                                          e * 3));
             Rectangle mirrored = Rectangle::originExtent(r.origin + Point(130, 50), e * 3);
             pen.copyBitmapFromTo(*picture, box, {mirrored.right(), mirrored.top(),
                                                  mirrored.left(), mirrored.bottom()});
             // The source rectangle lists e.y before 0, its top and bottom swapped, while the
             // destination is four times as wide and as high as the picture.
             pen.copyBitmapFromTo(*picture, {0, e.y, e.x, 0},
                                  Rectangle::originExtent(r.origin + Point(60, 10), {e.x * 4, e.y}));
         }},
        {"setClipRect: and setViewportOrg:", [](Pen& pen, const Rectangle& r) {
             // Only the inset rectangle is painted, because the stripes are clipped to it; each
             // handle from setClipRect is destroyed by the caller, and main counts the ones left
             // alive.
             RegionHandle region = pen.setClipRect(r.insetBy(Point(50, 30)));
             stripes(pen, r);
             pen.destroyRegion(region);
             region = pen.setClipRect(r);
             // The old origin is kept and restored afterwards; in between, logical (0, 0) lies at
             // r.origin + (130, 90), so the rectangle and text below use small coordinates.
             Point old = pen.offsetViewportOrg(r.origin + Point(130, 90));
             pen.foreColor(ClrBlack);
             pen.drawRectangle({0, 0, 100, 40});   // logical (0, 0) moved
             pen.font(Font::fromFont("ListFont"));
             pen.setBackMode(TRANSPARENT);
             pen.displayTextAt("viewport", {8, 12});
             pen.setViewportOrg(old);
             pen.destroyRegion(region);
         }},
    };
}

// Every picture of the dictionary with its name.
Sample dictionarySample(const Art& art, bool system) {
    std::string label = system ? "CPBitmapDict sysAt:" : "CPBitmapDict at:";
    // art is captured by reference and system by value; one function serves both dictionary views.
    return {label, [&art, system](Pen& pen, const Rectangle& r) {
                if (!art.dictionary) {
                    caption(pen, "dictionary missing:", r.origin + Point(4, 10));
                    caption(pen, art.missing.substr(0, 36), r.origin + Point(4, 30));
                    return;
                }
                // The face fill comes only after the missing-dictionary check, so that message is
                // drawn on the area's default background.
                pen.fillColor(r, SystemColors::face());
                auto names = system ? art.dictionary->sysKeys() : art.dictionary->keys();
                int i = 0;
                for (const std::string& name : names) {
                    auto bitmap = system ? art.dictionary->sysAt(name) : art.dictionary->at(name);
                    // Three names to a row in cells 82 wide and 66 high: index 4 is column 1, row
                    // 1, at area offset (86, 70).
                    Point cell = r.origin + Point(4 + (i % 3) * 82, 4 + (i / 3) * 66);
                    // The picture is inset by 4 in its cell and its name captioned 44 pixels below
                    // the cell's top.
                    bitmap->displayAtWith(cell + Point(4, 4), pen);
                    caption(pen, name, cell + Point(0, 44));
                    ++i;
                }
            }};
}

void drawSample(Pen& pen, const Sample& sample, const Rectangle& cell) {
    // Inside the cell, below the caption strip: a 250 × 170 cell at (0, 0) gives the area (4,
    // 22)–(246, 166), 242 × 144.
    Rectangle area(cell.left() + 4, cell.top() + LabelHeight + 4, cell.right() - 4, cell.bottom() - 4);
    // The viewport and alignment are reset because a previous sample may have changed them.
    pen.setViewportOrg({0, 0});
    pen.setTextAlign(TA_LEFT | TA_TOP);
    // The caption and frame are clipped to the whole cell, so the frame one pixel outside the area
    // still shows.
    RegionHandle cellClip = pen.setClipRect(cell);
    caption(pen, sample.label, cell.origin + Point(6, 3));
    pen.foreColor(ClrDarkgray);
    pen.drawRectangle(area.expandBy(1));
    // The cell clip is destroyed before the area clip is made, so one handle is alive at a time.
    pen.destroyRegion(cellClip);
    // Each sample starts from the pen's default colours and modes, clipped to its own area.
    RegionHandle region = pen.setClipRect(area);
    pen.foreColor(ClrBlack);
    pen.backColor(ClrWhite);
    pen.setBackMode(OPAQUE);
    // The sample draws in canvas coordinates, using the area it is given.
    sample.draw(pen, area);
    pen.destroyRegion(region);
}

std::string outputPath(int argc, char** argv) {
    // The first "--out" followed by a value wins; a trailing "--out" with no value is ignored, so
    // "demo --out" writes demo.png.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--out") == 0) return argv[i + 1];
    return "demo.png";
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Art art = loadArt();
        if (!art.dictionary) std::cerr << "demo: bitmap dictionary unavailable: " << art.missing << "\n";
        std::vector<Sample> samples;
        // The groups are appended in this order, which sets their position on the canvas.
        for (auto group : {rectangleSamples(), lineSamples(), borderSamples(), textSamples(),
                           bitmapSamples(art)})
            samples.insert(samples.end(), group.begin(), group.end());
        // The two dictionary views always come last.
        samples.push_back(dictionarySample(art, false));
        samples.push_back(dictionarySample(art, true));

        // Rounds up: 22 samples give (22 + 3) / 4 = 6 rows, a canvas of 1000 × 1020.
        int rows = (static_cast<int>(samples.size()) + Columns - 1) / Columns;
        // The grey background shows in the 4-pixel margins around each area and behind the
        // captions.
        Surface canvas(Columns * CellExtent.x, rows * CellExtent.y, rgb(236, 236, 236));
        Pen pen;
        pen.bind(&canvas, canvas.bounds());
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Sample i goes to column i % 4, row i / 4: i = 5 is placed at (250, 170).
            Point origin(static_cast<int>(i % Columns) * CellExtent.x,
                         static_cast<int>(i / Columns) * CellExtent.y);
            drawSample(pen, samples[i], Rectangle::originExtent(origin, CellExtent));
        }
        // Every setClipRect must be paired with destroyRegion; a region still alive after all
        // samples fails the run with exit code 1, before any file is written.
        if (Pen::liveRegionCount() != 0) throw HostError("a sample kept a clip region");
        std::string path = outputPath(argc, argv);
        // Writing the PNG happens only after every sample has drawn; a HostError here is reported
        // by the handler below.
        canvas.writePng(path);
        std::cout << "demo: wrote " << path << " (" << canvas.width() << " x " << canvas.height()
                  << ", " << samples.size() << " samples)\n";
        return 0;
    } catch (const HostError& e) {
        std::cerr << "demo: " << e.what() << "\n";
        return 1;
    }
}
