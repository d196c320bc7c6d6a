#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "quorvel/host/objects/Point.h"
#include "quorvel/host/windows/Window.h"

namespace gallery {

// One titled group of panes in the gallery. A section builder adds its panes with a caption
// and a size; the gallery places them left to right, wrapping at the window's width.
class GallerySection {
public:
    struct Item {
        std::string caption;
        std::shared_ptr<quorvel::host::Window> pane;
        quorvel::host::Point extent;
    };

    explicit GallerySection(std::string title) : m_title(std::move(title)) {}

    // Adds a pane under a caption; answers the pane for further set-up.
    template <typename Pane>
    std::shared_ptr<Pane> add(const std::string& caption, std::shared_ptr<Pane> pane,
                              quorvel::host::Point extent) {
        m_items.push_back({caption, pane, extent});
        return pane;
    }
    // Runs once every pane is open and painted once (giving the focus, pressing keys).
    void afterOpen(std::function<void()> action) { m_afterOpen.push_back(std::move(action)); }

    const std::string& title() const { return m_title; }
    const std::vector<Item>& items() const { return m_items; }
    const std::vector<std::function<void()>>& afterOpenActions() const { return m_afterOpen; }

private:
    std::string m_title;
    std::vector<Item> m_items;
    std::vector<std::function<void()>> m_afterOpen;
};

// A family's contribution to the gallery: a title, an order and the code that fills the
// section. Each family's file registers one with a static GalleryRegistration.
struct GalleryEntry {
    int order;
    std::string title;
    std::function<void(GallerySection&)> build;
};

std::vector<GalleryEntry>& galleryEntries();

struct GalleryRegistration {
    GalleryRegistration(int order, std::string title, std::function<void(GallerySection&)> build) {
        galleryEntries().push_back({order, std::move(title), std::move(build)});
    }
};

}  // namespace gallery
