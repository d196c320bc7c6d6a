// artgen: draws the project's PNG art into a directory (normally assets/).
//
//     artgen DIRECTORY
//
// The system pictures are pixel maps in the classic 3-D look (they must be exact: panes copy
// them with raster operations); the gallery pictures are drawn from signed-distance shapes with
// 4 x 4 supersampling, so edges are anti-aliased. The PNGs are committed; rerun this tool only
// to change the art (cmake --build BUILD --target regenerate_art).

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "quorvel/host/graphics/PngCodec.h"
#include "quorvel/host/graphics/Surface.h"

namespace {

using quorvel::host::Color;
using quorvel::host::rgb;
using quorvel::host::Surface;

// ---- Pixel maps -------------------------------------------------------------------------

Surface fromMap(const std::vector<std::string>& rows, const std::map<char, Color>& palette) {
    Surface surface(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x) surface.setPixel(x, y, palette.at(rows[y][x]));
    return surface;
}

// The classic sunken-edge colours (shadow, dark shadow, light, highlight) and the button face.
const Color kShadow = rgb(128, 128, 128);
const Color kDarkShadow = rgb(0, 0, 0);
const Color kLight = rgb(223, 223, 223);
const Color kHighlight = rgb(255, 255, 255);
const Color kFace = rgb(192, 192, 192);
const Color kWhite = rgb(255, 255, 255);
const Color kBlack = rgb(0, 0, 0);

Surface littleUpArrow() {
    return fromMap({"...#...",
                    "..###..",
                    ".#####.",
                    "#######"},
                   {{'.', kWhite}, {'#', kBlack}});
}

Surface littleDownArrow() {
    return fromMap({"#######",
                    ".#####.",
                    "..###..",
                    "...#..."},
                   {{'.', kWhite}, {'#', kBlack}});
}

// A 13 x 13 sunken box as DrawEdge paints EDGE_SUNKEN: top-left first, then bottom-right, so
// the bottom-left and top-right corners take the bottom-right colours. S shadow, K dark
// shadow, L light, H highlight, W the white well, # the check mark.
Surface checkBox(bool checked) {
    std::vector<std::string> rows = {
        "SSSSSSSSSSSSH",
        "SKKKKKKKKKKLH",
        "SKWWWWWWWWWLH",
        "SKWWWWWWWWWLH",
        "SKWWWWWWWWWLH",
        "SKWWWWWWWWWLH",
        "SKWWWWWWWWWLH",
        "SKWWWWWWWWWLH",
        "SKWWWWWWWWWLH",
        "SKWWWWWWWWWLH",
        "SKWWWWWWWWWLH",
        "SLLLLLLLLLLLH",
        "HHHHHHHHHHHHH",
    };
    const std::vector<std::string> check = {
        "......#",
        ".....##",
        "#...###",
        "##.###.",
        "#####..",
        ".###...",
        "..#....",
    };
    if (checked)
        for (std::size_t y = 0; y < check.size(); ++y)
            for (std::size_t x = 0; x < check[y].size(); ++x)
                if (check[y][x] == '#') rows[3 + y][3 + x] = '#';
    return fromMap(rows, {{'S', kShadow}, {'K', kDarkShadow}, {'L', kLight}, {'H', kHighlight},
                          {'W', kWhite}, {'#', kBlack}});
}

// A 12 x 12 round radio button: an outer ring (O) and an inner ring (I) around a white well,
// on the button face. The rings are shadow / dark shadow on the top-left half and highlight /
// light on the bottom-right half, like the sunken box. The dot is a rounded 4 x 4.
Surface radioButton(bool on) {
    const std::vector<std::string> shape = {
        "....OOOO....",
        "..OOIIIIOO..",
        ".OIIWWWWIIO.",
        ".OIWWWWWWIO.",
        "OIWWWDDWWWIO",
        "OIWWDDDDWWIO",
        "OIWWDDDDWWIO",
        "OIWWWDDWWWIO",
        ".OIWWWWWWIO.",
        ".OIIWWWWIIO.",
        "..OOIIIIOO..",
        "....OOOO....",
    };
    Surface surface(12, 12, kFace);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const bool topLeft = x + y <= 10;
            switch (shape[y][x]) {
            case 'O': surface.setPixel(x, y, topLeft ? kShadow : kHighlight); break;
            case 'I': surface.setPixel(x, y, topLeft ? kDarkShadow : kLight); break;
            case 'W': surface.setPixel(x, y, kWhite); break;
            case 'D': surface.setPixel(x, y, on ? kBlack : kWhite); break;
            default: break;
            }
        }
    }
    return surface;
}

// ---- Anti-aliased shapes ----------------------------------------------------------------

struct Rgb {
    double r, g, b;
};

Rgb mix(Rgb a, Rgb b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A signed distance: negative inside the shape, positive outside.
using Shape = std::function<double(double, double)>;
using Paint = std::function<Rgb(double, double)>;

Paint solid(Rgb c) {
    return [c](double, double) { return c; };
}

Paint verticalGradient(Rgb top, Rgb bottom, double y0, double y1) {
    return [=](double, double y) { return mix(top, bottom, (y - y0) / (y1 - y0)); };
}

Shape circle(double cx, double cy, double r) {
    return [=](double x, double y) { return std::hypot(x - cx, y - cy) - r; };
}

Shape ellipse(double cx, double cy, double rx, double ry) {
    // An approximation that is exact on the axes; good enough for small eyes and highlights.
    return [=](double x, double y) {
        const double k = std::hypot((x - cx) / rx, (y - cy) / ry);
        return (k - 1.0) * std::min(rx, ry);
    };
}

Shape roundedBox(double x0, double y0, double x1, double y1, double radius) {
    return [=](double x, double y) {
        const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        const double qx = std::abs(x - cx) - ((x1 - x0) / 2 - radius);
        const double qy = std::abs(y - cy) - ((y1 - y0) / 2 - radius);
        return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) -
               radius;
    };
}

Shape polygon(std::vector<std::pair<double, double>> points) {
    return [points](double x, double y) {
        double distance = 1e9;
        bool inside = false;
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const auto [ax, ay] = points[j];
            const auto [bx, by] = points[i];
            const double ex = bx - ax, ey = by - ay, wx = x - ax, wy = y - ay;
            const double t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0, 1.0);
            distance = std::min(distance, std::hypot(wx - ex * t, wy - ey * t));
            if ((ay > y) != (by > y) && x < ax + (y - ay) * ex / ey) inside = !inside;
        }
        return inside ? -distance : distance;
    };
}

Shape unite(Shape a, Shape b) {
    return [=](double x, double y) { return std::min(a(x, y), b(x, y)); };
}

Shape subtract(Shape a, Shape b) {
    return [=](double x, double y) { return std::max(a(x, y), -b(x, y)); };
}

Shape intersect(Shape a, Shape b) {
    return [=](double x, double y) { return std::max(a(x, y), b(x, y)); };
}

// The band of a shape from its edge `width` inward: an outline drawn inside the shape.
Shape outline(Shape a, double width) {
    return [=](double x, double y) {
        const double d = a(x, y);
        return std::max(d, -width - d);
    };
}

class Canvas {
public:
    Canvas(int width, int height, Rgb background) : m_width(width), m_height(height),
        m_pixels(static_cast<std::size_t>(width) * height, background) {}

    // Paints the shape with 4 x 4 samples per pixel and blends by the covered fraction.
    void fill(const Shape& shape, const Paint& paint, double opacity = 1.0) {
        constexpr int n = 4;
        for (int py = 0; py < m_height; ++py) {
            for (int px = 0; px < m_width; ++px) {
                Rgb sum{0, 0, 0};
                int covered = 0;
                for (int sy = 0; sy < n; ++sy) {
                    for (int sx = 0; sx < n; ++sx) {
                        const double x = px + (sx + 0.5) / n, y = py + (sy + 0.5) / n;
                        if (shape(x, y) > 0) continue;
                        const Rgb c = paint(x, y);
                        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                        ++covered;
                    }
                }
                if (covered == 0) continue;
                const Rgb average{sum.r / covered, sum.g / covered, sum.b / covered};
                Rgb& pixel = m_pixels[static_cast<std::size_t>(py) * m_width + px];
                pixel = mix(pixel, average, opacity * covered / (n * n));
            }
        }
    }

    Surface surface() const {
        Surface surface(m_width, m_height);
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x) {
                const Rgb& c = m_pixels[static_cast<std::size_t>(y) * m_width + x];
                surface.setPixel(x, y, rgb(static_cast<int>(std::lround(c.r)),
                                           static_cast<int>(std::lround(c.g)),
                                           static_cast<int>(std::lround(c.b))));
            }
        return surface;
    }

private:
    int m_width;
    int m_height;
    std::vector<Rgb> m_pixels;
};

const Rgb kPaper{255, 255, 255};

// A manila folder: the back with its tab, the front panel lighter, dark outlines.
Surface folder() {
    Canvas c(32, 32, kPaper);
    const Rgb line{138, 92, 10};
    const Shape back = unite(roundedBox(2, 6, 30, 27, 1.5), roundedBox(2, 4, 14, 10, 1.5));
    c.fill(back, verticalGradient({240, 196, 80}, {214, 150, 30}, 4, 27));
    c.fill(outline(back, 1), solid(line));
    const Shape front = polygon({{5, 11}, {31, 11}, {28.5, 27}, {2, 27}});
    c.fill(front, verticalGradient({255, 232, 140}, {238, 182, 52}, 11, 27));
    c.fill(outline(front, 1), solid(line));
    c.fill(polygon({{6, 12.2}, {29.6, 12.2}, {29.45, 13.2}, {5.85, 13.2}}), solid({255, 248, 210}), 0.8);
    return c.surface();
}

// A floppy disk: blue body with a cut corner, metal shutter with its window, white label.
Surface disk() {
    Canvas c(32, 32, kPaper);
    const Shape body = subtract(roundedBox(3, 3, 29, 29, 2),
                                polygon({{25, 2}, {30, 2}, {30, 7}}));
    c.fill(body, verticalGradient({64, 96, 184}, {30, 52, 128}, 3, 29));
    c.fill(outline(body, 1), solid({16, 26, 70}));
    const Shape shutter = roundedBox(9, 3, 23, 13, 0.8);
    c.fill(shutter, verticalGradient({226, 230, 238}, {160, 168, 182}, 3, 13));
    c.fill(outline(shutter, 0.9), solid({96, 104, 120}));
    c.fill(roundedBox(18, 5, 21, 11, 0.5), solid({40, 44, 56}));
    const Shape label = roundedBox(7, 16, 25, 29, 1);
    c.fill(label, solid({248, 248, 242}));
    c.fill(outline(label, 0.8), solid({120, 128, 150}));
    for (double y : {20.0, 23.0, 26.0}) c.fill(roundedBox(9, y, 23, y + 1, 0.4), solid({170, 178, 206}));
    return c.surface();
}

// A smiling face: a shaded yellow disc, eyes and a smile.
Surface smiley() {
    Canvas c(32, 32, kPaper);
    const Shape face = circle(16, 16, 14.2);
    c.fill(face, [](double x, double y) {
        return mix({255, 243, 120}, {236, 168, 0}, std::hypot(x - 12, y - 11) / 20);
    });
    c.fill(outline(face, 1.2), solid({150, 96, 0}));
    const Rgb ink{70, 42, 0};
    c.fill(ellipse(11.5, 12.5, 1.9, 2.9), solid(ink));
    c.fill(ellipse(20.5, 12.5, 1.9, 2.9), solid(ink));
    c.fill(ellipse(10.9, 11.4, 0.6, 0.9), solid({255, 255, 255}), 0.7);
    c.fill(ellipse(19.9, 11.4, 0.6, 0.9), solid({255, 255, 255}), 0.7);
    const Shape ring = [](double x, double y) { return std::abs(std::hypot(x - 16, y - 14) - 8.5) - 1.1; };
    const Shape lower = [](double x, double y) { return std::max(17.5 - y, std::abs(x - 16) - 7.5); };
    c.fill(unite(intersect(ring, lower),
                 unite(circle(8.6, 17.9, 1.15), circle(23.4, 17.9, 1.15))), solid(ink));
    c.fill(ellipse(10.5, 8.5, 4, 2.2), solid({255, 255, 240}), 0.35);
    return c.surface();
}

// A green arrow pointing right.
Surface arrowRight() {
    Canvas c(16, 16, kPaper);
    const Shape arrow = polygon({{1, 5.5}, {8, 5.5}, {8, 1.5}, {15, 8}, {8, 14.5}, {8, 10.5}, {1, 10.5}});
    c.fill(arrow, verticalGradient({120, 220, 110}, {24, 140, 44}, 1.5, 14.5));
    c.fill(outline(arrow, 1), solid({12, 84, 24}));
    return c.surface();
}

// A small landscape in a frame: sky, sun, two hills and a tree.
Surface sample() {
    Canvas c(32, 32, kPaper);
    const Shape frame = roundedBox(0, 0, 32, 32, 0);
    c.fill(frame, verticalGradient({88, 150, 232}, {196, 226, 255}, 0, 22));
    c.fill(circle(23, 9, 6.5), solid({255, 244, 180}), 0.35);
    c.fill(circle(23, 9, 4), solid({255, 214, 64}));
    c.fill([](double x, double y) { return 19 + 3 * std::sin(x / 5.0) - y; },
           verticalGradient({120, 196, 96}, {60, 140, 56}, 16, 32));
    c.fill([](double x, double y) { return 24 + 2.5 * std::cos(x / 4.0 + 1) - y; },
           verticalGradient({70, 150, 64}, {34, 100, 40}, 21, 32));
    c.fill(roundedBox(7.3, 16, 8.7, 22, 0.3), solid({110, 74, 40}));
    c.fill(circle(8, 14, 3.2), solid({40, 120, 52}));
    c.fill(outline(frame, 1), solid({64, 64, 72}));
    return c.surface();
}

// A bell, for the monochrome picture: drawn anti-aliased, then thresholded to pure black and
// white so that the PNG shows exactly the bits the mono bitmap keeps.
Surface bell() {
    Canvas c(16, 16, kPaper);
    const Shape body = unite(unite(circle(8, 6.5, 4.3), polygon({{3.7, 6.5}, {12.3, 6.5}, {14.5, 12.5}, {1.5, 12.5}})),
                             unite(circle(8, 13.6, 1.6), circle(8, 1.8, 1.1)));
    c.fill(body, solid({0, 0, 0}));
    Surface surface = c.surface();
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            surface.setPixel(x, y, quorvel::host::redOf(surface.pixel(x, y)) >= 128 ? kWhite : kBlack);
    return surface;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: artgen DIRECTORY\n";
        return 2;
    }
    const std::string directory = argv[1];
    const std::vector<std::pair<std::string, Surface>> pictures = {
        {"littleUpArrow", littleUpArrow()},   {"littleDownArrow", littleDownArrow()},
        {"checkBox", checkBox(false)},        {"checkBoxOn", checkBox(true)},
        {"radioButton", radioButton(false)},  {"radioButtonOn", radioButton(true)},
        {"folder", folder()},                 {"disk", disk()},
        {"smiley", smiley()},                 {"arrowRight", arrowRight()},
        {"sample", sample()},                 {"bell", bell()},
    };
    try {
        for (const auto& [name, surface] : pictures)
            quorvel::host::PngCodec::write(surface, directory + "/" + name + ".png");
    } catch (const std::exception& error) {
        std::cerr << "artgen: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
