/*
 * Registers a hierarchical list box over a sample folder tree. Each entry is an Object whose
 * method table maps the names "name", "icon" and "entries" to readers. The list box is given those
 * names and reaches the data through them. After opening, the section collapses "docs" and selects
 * "tree.cpp".
 */
#include <memory>
#include <string>
#include <vector>

#include "GallerySection.h"
#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/graphics/BitmapDictionary.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/objects/MethodTable.h"
#include "quorvel/host/objects/Object.h"
#include "quorvel/tree/CPHierarchicalListBox.h"

namespace gallery {
namespace {

using namespace quorvel;
using namespace quorvel::host;

// A 16 x 16 copy of a dictionary picture, the size of a line's icon.
std::shared_ptr<Bitmap> smallIcon(const std::string& name) {
    // A missing picture leaves the 16 x 16 icon blank; otherwise the whole picture is scaled into
    // 0,0 to 16,16.
    auto picture = BitmapDictionary::global()->at(name);
    auto icon = Bitmap::screenExtent({16, 16});
    if (picture) icon->pen()->copyBitmapFromTo(*picture, picture->boundingBox(), Rectangle(0, 0, 16, 16));
    return icon;
}

// An entry of the sample hierarchy: a folder (with entries) or a file, answering its name,
// icon and entries by name as an application's objects do.
class Entry : public Object {
public:
    Entry(std::string name, std::shared_ptr<Bitmap> icon) : m_name(std::move(name)), m_icon(std::move(icon)) {}
    std::string className() const override { return "Entry"; }
    static MethodTable& classMethods() {
        // Built once and chained to Object's own table, so a name not found here is looked up
        // there. The three names are the ones the section hands to nameMethod, iconMethod and
        // childrenMethod.
        static MethodTable table(&Object::classMethods(), {
            {"name", MethodTable::reader(&Entry::name)},
            {"icon", MethodTable::reader(&Entry::icon)},
            {"entries", MethodTable::reader(&Entry::entries)},
        });
        return table;
    }
    std::string name() const { return m_name; }
    std::shared_ptr<Bitmap> icon() const { return m_icon; }
    Value entries() const { return m_entries; }
    void add(const std::shared_ptr<Entry>& entry) {
        // Entries start absent: a file never gets a collection, while a folder gets an ordered one
        // on its first add.
        if (m_entries.isAbsent()) m_entries = Value::orderedCollection();
        m_entries.asList().items.push_back(Value(entry));
    }

protected:
    // Lookups by name on an instance go through this table, which is how the readers above are
    // reached.
    const MethodTable& methods() const override { return classMethods(); }

private:
    std::string m_name;
    std::shared_ptr<Bitmap> m_icon;
    Value m_entries;
};

// project/ with docs/, src/ (two files) and assets/ (two pictures), and a read-me.
Value sampleHierarchy() {
    auto folderIcon = smallIcon("folder");
    auto fileIcon = smallIcon("disk");
    auto pictureIcon = smallIcon("smiley");
    auto folder = [&](const std::string& name) { return std::make_shared<Entry>(name, folderIcon); };
    auto project = folder("project");
    auto docs = folder("docs");
    docs->add(std::make_shared<Entry>("guide.txt", fileIcon));
    auto src = folder("src");
    src->add(std::make_shared<Entry>("main.cpp", fileIcon));
    src->add(std::make_shared<Entry>("tree.cpp", fileIcon));
    auto assets = folder("assets");
    assets->add(std::make_shared<Entry>("bell.png", pictureIcon));
    assets->add(std::make_shared<Entry>("folder.png", pictureIcon));
    project->add(docs);
    project->add(src);
    project->add(assets);
    project->add(std::make_shared<Entry>("readme.txt", fileIcon));
    return Value(project);
}

const GalleryRegistration tree(32, "Lists and grids", [](GallerySection& section) {
    auto list = section.add("CPHierarchicalListBox", std::make_shared<CPHierarchicalListBox>(), {220, 150});
    list->nameMethod("name");
    list->iconMethod(std::string("icon"));
    list->childrenMethod(std::string("entries"));
    list->contents(sampleHierarchy());
    // "docs" collapsed over its file, "tree.cpp" selected.
    section.afterOpen([list] {
        // Indices are 1-based over the visible lines. With everything shown, 2 is "docs". Once
        // "docs" is collapsed, "guide.txt" leaves the list, giving project 1, docs 2, src 3,
        // main.cpp 4 and tree.cpp 5.
        list->selectIndex(2);
        // Acts on the selected line, so "docs" has to be selected first.
        list->expandOrCollapse();
        list->selectIndex(5);
    });
});

}  // namespace
}  // namespace gallery
