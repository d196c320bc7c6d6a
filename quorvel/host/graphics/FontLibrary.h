#pragma once

#include <memory>

struct FT_LibraryRec_;

namespace quorvel::host {

// The one FreeType library instance. Every FreeType font keeps a share of it, so the library
// outlives the last font even when fonts are destroyed at program exit.
class FontLibrary {
public:
    // The shared instance; HostError when FreeType cannot start.
    static std::shared_ptr<FontLibrary> shared();

    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    FT_LibraryRec_* handle() const { return m_handle; }

private:
    FontLibrary();
    FT_LibraryRec_* m_handle = nullptr;
};

}  // namespace quorvel::host
