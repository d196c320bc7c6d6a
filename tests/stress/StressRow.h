#pragma once

#include <memory>
#include <string>
#include <vector>

#include "quorvel/host/objects/Object.h"
#include "quorvel/host/objects/Value.h"

namespace quorvel::host {
class Bitmap;
}

namespace quorvel::stress {

// An application's object as a list or a tree shows it: it answers "name", "value",
// "icon" and "children", each of them now and then with a value of the wrong kind.
// Children are held weakly (the stream owns every row), so that a row listed among its own
// descendants makes a cycle in the tree without one in the ownership.
class StressRow : public host::Object {
public:
    StressRow(std::string name, host::Value value, host::Value icon);
    std::string className() const override { return "StressRow"; }
    static host::MethodTable& classMethods();

    std::string name() const { return m_name; }
    host::Value value() const { return m_value; }
    host::Value icon() const { return m_icon; }
    // The children as a fresh ordered collection, the wrong kind the row was given instead,
    // or absent for a leaf.
    host::Value children() const;

    void adopt(const std::shared_ptr<StressRow>& child) { m_children.push_back(child); }
    void wrongChildren(host::Value v) { m_wrongChildren = std::move(v); }
    void printOn(std::ostream& os) const override { os << "a StressRow " << m_name; }

protected:
    const host::MethodTable& methods() const override { return classMethods(); }

private:
    std::string m_name;
    host::Value m_value;
    host::Value m_icon;
    std::vector<std::weak_ptr<StressRow>> m_children;
    host::Value m_wrongChildren;
};

}  // namespace quorvel::stress
