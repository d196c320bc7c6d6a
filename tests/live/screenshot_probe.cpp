// Looks at window dumps for the gallery's window test:
//
//   screenshot_probe SHOT.xwd --png OUT.png        write the dump as a PNG
//   screenshot_probe SHOT.xwd --same PICTURE.png   succeed when every pixel of the picture
//                                                  is the dump's pixel at the same place
//   screenshot_probe SHOT.xwd --differs OTHER.xwd L T R B
//                                                  succeed when the two dumps differ in the
//                                                  rectangle [L,R) x [T,B)
//   screenshot_probe SHOT.xwd --colour X Y         print the pixel's colour as RRGGBB
//
// Exit status 0 for yes, 1 for no, 2 for a wrong call or an unreadable file.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "XwdImage.h"
#include "quorvel/host/graphics/PngCodec.h"
#include "quorvel/host/objects/HostError.h"

namespace {

using quorvel::host::Surface;

// Within the rectangle and both surfaces; a part outside either is not compared.
int differingPixels(const Surface& a, const Surface& b, int left, int top, int right, int bottom) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min({right, a.width(), b.width()});
    bottom = std::min({bottom, a.height(), b.height()});
    int differing = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++differing;
    return differing;
}

int same(const Surface& shot, const std::string& picturePath) {
    const Surface picture = quorvel::host::PngCodec::read(picturePath);
    if (picture.width() > shot.width() || picture.height() > shot.height()) {
        std::cerr << "the picture is larger than the dump\n";
        return 1;
    }
    const int differing = differingPixels(shot, picture, 0, 0, picture.width(), picture.height());
    if (differing != 0) std::cerr << differing << " pixels differ from " << picturePath << "\n";
    return differing == 0 ? 0 : 1;
}

int run(int argc, char** argv) {
    if (argc < 3) return 2;
    const Surface shot = quorvel::testing::XwdImage::read(argv[1]);
    const std::string what = argv[2];
    if (what == "--png" && argc == 4) {
        quorvel::host::PngCodec::write(shot, argv[3]);
        return 0;
    }
    if (what == "--same" && argc == 4) return same(shot, argv[3]);
    if (what == "--differs" && argc == 8) {
        const Surface other = quorvel::testing::XwdImage::read(argv[3]);
        const int r[4] = {std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7])};
        return differingPixels(shot, other, r[0], r[1], r[2], r[3]) > 0 ? 0 : 1;
    }
    if (what == "--colour" && argc == 5) {
        const auto c = shot.pixel(std::atoi(argv[3]), std::atoi(argv[4]));
        std::printf("%02X%02X%02X\n", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        return 0;
    }
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const int status = run(argc, argv);
        if (status == 2) std::cerr << "usage: see the head of screenshot_probe.cpp\n";
        return status;
    } catch (const quorvel::host::HostError& e) {
        std::cerr << "screenshot_probe: " << e.what() << "\n";
        return 2;
    }
}
