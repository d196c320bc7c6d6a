#include "GallerySection.h"
#include "quorvel/foundation/CPSubPane.h"

namespace gallery {
namespace {

// The bare base pane: its default picture is its class name, centred.
const GalleryRegistration foundation(10, "Pane base", [](GallerySection& section) {
    section.add("CPSubPane", quorvel::CPSubPane::pObject(), {140, 48});
});

}  // namespace
}  // namespace gallery
