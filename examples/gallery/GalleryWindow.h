#pragma once

#include "quorvel/host/windows/MainWindow.h"

namespace gallery {

// The gallery's main window: a dialog face in the classic button-face grey. It answers that
// grey as its background colour, so that panes which blend into their parent match it.
class GalleryWindow : public quorvel::host::MainWindow {
public:
    std::string className() const override { return "GalleryWindow"; }
    quorvel::host::Color backColor() const override;
    using quorvel::host::MainWindow::backColor;
    void display() override;
};

}  // namespace gallery
