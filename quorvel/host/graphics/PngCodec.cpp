#include "quorvel/host/graphics/PngCodec.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <png.h>

#include "quorvel/host/objects/HostError.h"

namespace quorvel::host {

// libpng reports errors by calling an error function that must not return; it jumps back to
// the setjmp point with png_jmpbuf. C++ exceptions must not cross libpng's C frames, so every
// libpng call runs inside a function whose frame holds the setjmp and nothing with a
// destructor: the state below lives outside it and is cleaned up by its own destructor after
// the jump. The error text is kept and thrown as HostError once libpng is left behind.

namespace {

// PNGs larger than this in either direction are refused before any pixel memory is taken.
constexpr png_uint_32 kMaximumExtent = 8192;

struct PngFile {
    std::FILE* handle = nullptr;
    explicit PngFile(const std::string& path, const char* mode) : handle(std::fopen(path.c_str(), mode)) {}
    ~PngFile() {
        if (handle) std::fclose(handle);
    }
    PngFile(const PngFile&) = delete;
    PngFile& operator=(const PngFile&) = delete;
};

struct ErrorText {
    char text[256] = "";
};

void onError(png_structp png, png_const_charp message) {
    auto* error = static_cast<ErrorText*>(png_get_error_ptr(png));
    std::snprintf(error->text, sizeof error->text, "%s", message ? message : "libpng error");
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {
    // Warnings (an odd chunk, a bad CRC in an ancillary chunk) do not stop reading.
}

struct ReadState {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ErrorText error;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    std::vector<png_byte> pixels;   // RGBA, 8 bits per channel
    std::vector<png_bytep> rows;

    ~ReadState() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

// Reads the whole image as 8-bit RGBA whatever its colour type and depth: palettes, grey and
// tRNS transparency are expanded, 16-bit channels stripped, missing alpha filled opaque.
bool decode(ReadState& state, std::FILE* file) {
    png_structp png = state.png;
    png_infop info = state.info;
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_set_user_limits(png, kMaximumExtent, kMaximumExtent);
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    state.width = png_get_image_width(png, info);
    state.height = png_get_image_height(png, info);
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(state.width) * 4)
        png_error(png, "unexpected row layout");
    state.pixels.resize(static_cast<std::size_t>(state.width) * state.height * 4);
    state.rows.resize(state.height);
    for (png_uint_32 y = 0; y < state.height; ++y)
        state.rows[y] = state.pixels.data() + static_cast<std::size_t>(y) * state.width * 4;
    png_read_image(png, state.rows.data());
    png_read_end(png, nullptr);
    return true;
}

// Alpha composited over white: transparent parts of a picture take the window colour.
std::uint8_t overWhite(std::uint8_t channel, std::uint8_t alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 255 * (255 - alpha) + 127) / 255);
}

Surface toSurface(const ReadState& state) {
    Surface surface(static_cast<int>(state.width), static_cast<int>(state.height));
    for (png_uint_32 y = 0; y < state.height; ++y) {
        const png_byte* source = state.rows[y];
        std::uint32_t* target = surface.row(static_cast<int>(y));
        for (png_uint_32 x = 0; x < state.width; ++x, source += 4) {
            const std::uint8_t alpha = source[3];
            target[x] = static_cast<std::uint32_t>(rgb(overWhite(source[0], alpha),
                                                       overWhite(source[1], alpha),
                                                       overWhite(source[2], alpha)));
        }
    }
    return surface;
}

struct WriteState {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ErrorText error;
    std::vector<png_byte> rgbRows;
    std::vector<png_bytep> rows;

    ~WriteState() { png_destroy_write_struct(&png, info ? &info : nullptr); }
};

// The surface's COLORREF pixels (0x00BBGGRR) as packed 8-bit RGB rows.
void packRows(const Surface& surface, WriteState& state) {
    const int width = surface.width();
    state.rgbRows.resize(static_cast<std::size_t>(width) * surface.height() * 3);
    state.rows.resize(surface.height());
    for (int y = 0; y < surface.height(); ++y) {
        png_byte* target = state.rgbRows.data() + static_cast<std::size_t>(y) * width * 3;
        state.rows[y] = target;
        const std::uint32_t* source = surface.row(y);
        for (int x = 0; x < width; ++x) {
            const Color c = static_cast<Color>(source[x]);
            *target++ = static_cast<png_byte>(redOf(c));
            *target++ = static_cast<png_byte>(greenOf(c));
            *target++ = static_cast<png_byte>(blueOf(c));
        }
    }
}

bool encode(WriteState& state, std::FILE* file, int width, int height) {
    png_structp png = state.png;
    png_infop info = state.info;
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, state.rows.data());
    png_write_end(png, nullptr);
    return true;
}

[[noreturn]] void fail(const std::string& path, const std::string& fault) {
    throw HostError(path + ": " + fault);
}

std::string systemError() {
    return std::strerror(errno);
}

}  // namespace

void PngCodec::write(const Surface& surface, const std::string& path) {
    if (surface.width() == 0 || surface.height() == 0)
        fail(path, "cannot write an empty picture as PNG");
    WriteState state;
    state.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state.error, onError, onWarning);
    if (state.png) state.info = png_create_info_struct(state.png);
    if (!state.info) fail(path, "out of memory for the PNG writer");
    packRows(surface, state);
    PngFile file(path, "wb");
    if (!file.handle) fail(path, "cannot create the file (" + systemError() + ")");
    if (!encode(state, file.handle, surface.width(), surface.height()))
        fail(path, std::string("PNG writing failed: ") + state.error.text);
    if (std::fflush(file.handle) != 0 || std::ferror(file.handle))
        fail(path, "write error (" + systemError() + ")");
}

Surface PngCodec::read(const std::string& path) {
    PngFile file(path, "rb");
    if (!file.handle) fail(path, "cannot open the file (" + systemError() + ")");
    png_byte signature[8] = {};
    if (std::fread(signature, 1, sizeof signature, file.handle) != sizeof signature ||
        png_sig_cmp(signature, 0, sizeof signature) != 0)
        fail(path, "not a PNG file (bad signature)");
    ReadState state;
    state.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state.error, onError, onWarning);
    if (state.png) state.info = png_create_info_struct(state.png);
    if (!state.info) fail(path, "out of memory for the PNG reader");
    png_set_sig_bytes(state.png, sizeof signature);
    if (!decode(state, file.handle))
        fail(path, std::feof(file.handle) ? std::string("malformed PNG: the file ends early")
                                          : std::string("malformed PNG: ") + state.error.text);
    return toSurface(state);
}

}  // namespace quorvel::host
