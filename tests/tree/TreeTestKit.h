#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/graphics/Pen.h"
#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/host/objects/Object.h"
#include "quorvel/host/objects/Value.h"
#include "quorvel/tree/TreeNodeOwner.h"

namespace quorvel::testing {

// An owner whose three accessor names a test sets freely.
class TestOwner : public TreeNodeOwner {
public:
    host::Selector nameMethod() const override { return name; }
    std::optional<host::Selector> iconMethod() const override { return icon; }
    std::optional<host::Selector> childrenMethod() const override { return children; }

    host::Selector name{"name"};
    std::optional<host::Selector> icon{"icon"};
    std::optional<host::Selector> children{"kids"};
};

// An application object of a tree: a name, an optional icon and an ordered collection of
// children (absent when `kids` is not given), answered under "name", "icon" and "kids".
class Thing : public host::Object {
public:
    explicit Thing(std::string name) : m_name(std::move(name)) {}
    std::string className() const override { return "Thing"; }
    static host::MethodTable& classMethods() {
        static host::MethodTable table(&Object::classMethods(), {
            {"name", host::MethodTable::reader(&Thing::name)},
            {"icon", host::MethodTable::reader(&Thing::icon)},
            {"kids", host::MethodTable::reader(&Thing::kids)},
        });
        return table;
    }
    std::string name() const { return m_name; }
    host::Value icon() const { return m_icon ? host::Value(m_icon) : host::Value(); }
    host::Value kids() const { return m_kids; }

    // Adds a child and answers it.
    std::shared_ptr<Thing> add(std::string name) {
        auto child = std::make_shared<Thing>(std::move(name));
        adopt(host::Value(child));
        return child;
    }
    void adopt(host::Value child) {
        if (m_kids.isAbsent()) m_kids = host::Value::orderedCollection();
        m_kids.asList().items.push_back(std::move(child));
    }
    void noKids() { m_kids = host::Value::orderedCollection(); }
    void kids(host::Value v) { m_kids = std::move(v); }
    void icon(std::shared_ptr<host::Bitmap> b) { m_icon = std::move(b); }
    void printOn(std::ostream& os) const override { os << "a Thing " << m_name; }

protected:
    const host::MethodTable& methods() const override { return classMethods(); }

private:
    std::string m_name;
    std::shared_ptr<host::Bitmap> m_icon;
    host::Value m_kids;
};

inline std::shared_ptr<Thing> thing(std::string name) { return std::make_shared<Thing>(std::move(name)); }

// A square icon of one colour.
inline std::shared_ptr<host::Bitmap> solidIcon(int width, int height, host::Color colour) {
    auto icon = host::Bitmap::screenExtent({width, height});
    icon->pen()->fillColor({0, 0, width, height}, colour);
    return icon;
}

}  // namespace quorvel::testing
