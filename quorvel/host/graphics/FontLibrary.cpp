/*
 * Starts FreeType once, in shared(), and shuts it down only after the static pointer and every
 * font holding a share have released it.
 */
#include "quorvel/host/graphics/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "quorvel/host/objects/HostError.h"

namespace quorvel::host {

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&m_handle) != 0) throw HostError("FreeType could not be started");
}

FontLibrary::~FontLibrary() {
    FT_Done_FreeType(m_handle);
}

std::shared_ptr<FontLibrary> FontLibrary::shared() {
    static std::shared_ptr<FontLibrary> library(new FontLibrary());
    return library;
}

}  // namespace quorvel::host
