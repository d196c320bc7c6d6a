#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "kit/HostAccess.h"
#include "quorvel/foundation/QuorvelLibrary.h"
#include "quorvel/host/windows/MainWindow.h"
#include "quorvel/host/interface/Notifier.h"

namespace quorvel::testing {

// A fresh host with the library started and an open main window to put panes in.
class PaneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        HostAccess::freshHost();
        QuorvelLibrary::load();
        window = std::make_shared<host::MainWindow>();
        window->frame(host::Rectangle(0, 0, 300, 200));
        window->open();
    }
    void TearDown() override {
        window->close();
        HostAccess::freshHost();
    }

    // Adds a pane at a rectangle of the main window and opens it.
    template <typename Pane>
    std::shared_ptr<Pane> place(std::shared_ptr<Pane> pane, const host::Rectangle& r) {
        pane->framingBlock(r);
        window->addSubpane(pane);
        host::Notifier::run();
        return pane;
    }

    std::shared_ptr<host::MainWindow> window;
};

}  // namespace quorvel::testing
