#pragma once

#include "quorvel/host/MainWindow.h"

namespace gallery {

// The gallery's main window: a dialog face in the classic button-face grey.
class GalleryWindow : public quorvel::host::MainWindow {
public:
    std::string className() const override { return "GalleryWindow"; }
    void display() override;
};

}  // namespace gallery
