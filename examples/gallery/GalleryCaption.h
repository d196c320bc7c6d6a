#pragma once

#include <string>

#include "quorvel/host/windows/SubPane.h"

namespace gallery {

// A line of text on the gallery's background: a section title or a pane's caption.
class GalleryCaption : public quorvel::host::SubPane {
public:
    GalleryCaption(std::string text, bool title);
    std::string className() const override { return "GalleryCaption"; }
    void display() override;

private:
    std::string m_text;
    bool m_title;
};

}  // namespace gallery
