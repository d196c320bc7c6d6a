// The graphics tool's raster paths against their floor: a full-screen fill through the pen
// against std::fill over the same pixels, a screen of text with a warm glyph cache, and
// bitmap copies. Compare BM_PenFill with BM_StdFill for the cost of clipping and dispatch.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/graphics/Font.h"
#include "quorvel/host/graphics/FreeTypeFont.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/graphics/Surface.h"

using namespace quorvel::host;

namespace {
constexpr int ScreenWidth = 800;
constexpr int ScreenHeight = 600;

Color nextColor(Color c) {
    return (c + 0x010203) & 0x00FFFFFF;
}

void BM_StdFill(benchmark::State& state) {
    Surface screen(ScreenWidth, ScreenHeight);
    Color c = 0;
    for (auto _ : state) {
        c = nextColor(c);
        std::uint32_t* first = screen.row(0);
        std::fill(first, first + ScreenWidth * ScreenHeight, static_cast<std::uint32_t>(c));
        benchmark::DoNotOptimize(screen.row(0));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * ScreenWidth * ScreenHeight);
}
BENCHMARK(BM_StdFill);

void BM_PenFill(benchmark::State& state) {
    Surface screen(ScreenWidth, ScreenHeight);
    Pen pen;
    pen.bind(&screen, screen.bounds());
    Color c = 0;
    for (auto _ : state) {
        c = nextColor(c);
        pen.fillColor(screen.bounds(), c);
        benchmark::DoNotOptimize(screen.row(0));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * ScreenWidth * ScreenHeight);
}
BENCHMARK(BM_PenFill);

// The same fill through a paint region of two rectangles (a window partly covered).
void BM_PenFillTwoPieceClip(benchmark::State& state) {
    Surface screen(ScreenWidth, ScreenHeight);
    Region visible(screen.bounds());
    visible.subtract(Rectangle(0, 0, ScreenWidth / 2, ScreenHeight / 2));
    Pen pen;
    pen.bind(&screen, screen.bounds(), visible);
    Color c = 0;
    for (auto _ : state) {
        c = nextColor(c);
        pen.fillColor(screen.bounds(), c);
        benchmark::DoNotOptimize(screen.row(0));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PenFillTwoPieceClip);

// 60 lines of 100 characters, in the list font, after one warm-up pass fills the glyph cache.
void BM_TextScreen(benchmark::State& state) {
    Surface screen(ScreenWidth, ScreenHeight);
    Pen pen;
    pen.bind(&screen, screen.bounds());
    pen.font(Font::fromFont("ListFont"));
    pen.setBackMode(static_cast<int>(state.range(0)));
    std::string line;
    for (int i = 0; i < 100; ++i) line += static_cast<char>('!' + (i * 7) % 94);
    int lineHeight = pen.font()->height();
    auto drawScreen = [&] {
        for (int row = 0; row < 60; ++row) pen.displayTextAt(line, {0, row * lineHeight});
    };
    drawScreen();
    auto* rendered = dynamic_cast<const FreeTypeFont*>(pen.font().get());
    int renderedBefore = rendered ? rendered->renderedGlyphCount() : 0;
    for (auto _ : state) {
        drawScreen();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 60 * 100);
    // Glyphs rasterised while timing: 0 when every glyph came from the cache.
    state.counters["glyphs_rendered"] = rendered ? rendered->renderedGlyphCount() - renderedBefore : -1;
}
BENCHMARK(BM_TextScreen)->Arg(TRANSPARENT)->Arg(OPAQUE);

// A 256 x 256 bitmap copied with a raster operation: SRCCOPY (a row copy), SRCAND (the
// table's fast form) and PATINVERT (the generic truth-table path).
void BM_CopyBitmap(benchmark::State& state) {
    Surface screen(ScreenWidth, ScreenHeight);
    Pen pen;
    pen.bind(&screen, screen.bounds());
    auto bitmap = Bitmap::screenExtent({256, 256});
    bitmap->pen()->fillColor(bitmap->boundingBox(), rgb(10, 200, 30));
    int rop = static_cast<int>(state.range(0));
    for (auto _ : state) {
        pen.copyBitmapFromAtRule(*bitmap, bitmap->boundingBox(), {100, 100}, rop);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 256 * 256);
}
BENCHMARK(BM_CopyBitmap)->Arg(SRCCOPY)->Arg(SRCAND)->Arg(PATINVERT);

void BM_StretchBitmap(benchmark::State& state) {
    Surface screen(ScreenWidth, ScreenHeight);
    Pen pen;
    pen.bind(&screen, screen.bounds());
    auto bitmap = Bitmap::screenExtent({64, 64});
    for (auto _ : state) {
        pen.copyBitmapFromTo(*bitmap, bitmap->boundingBox(), {0, 0, 512, 512});
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 512 * 512);
}
BENCHMARK(BM_StretchBitmap);
}  // namespace
