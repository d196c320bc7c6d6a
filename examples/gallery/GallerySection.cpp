/*
 * The list is a function-local static, so registrations made by static objects in other files find
 * it already constructed.
 */
#include "GallerySection.h"

namespace gallery {

std::vector<GalleryEntry>& galleryEntries() {
    static std::vector<GalleryEntry> entries;
    return entries;
}

}  // namespace gallery
