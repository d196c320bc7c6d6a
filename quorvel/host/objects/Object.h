#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "quorvel/host/objects/MethodTable.h"
#include "quorvel/host/objects/Value.h"

namespace quorvel::host {

// The base of everything that answers operations by name: panes, application row and tree
// objects, builder classes. Named dispatch serves the places where the panes meet objects
// they do not know (a column's selector, a node's name method, `respondsTo:` in the builder);
// the panes' calls to each other are ordinary virtual calls.
//
// A class declares its named operations in a static MethodTable whose base is its base
// class's table, and overrides methods() to answer it. `perform` of a selector nobody
// answers raises HostError "doesNotUnderstand: #selector"; an operation that fails on a bad
// value (HostError::badValue) has its selector and the receiver's class put in front.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    virtual std::string className() const { return "Object"; }
    bool respondsTo(std::string_view selector) const;
    // Every selector the object answers by name (what `respondsTo` answers true for).
    std::vector<std::string> selectors() const { return methods().selectors(); }
    Value perform(std::string_view selector, const std::vector<Value>& arguments = {});
    // The printed form: "a Window", "an Object" unless a class says more.
    virtual void printOn(std::ostream& os) const;
    std::string printString() const;

    static const MethodTable& classMethods();

protected:
    virtual const MethodTable& methods() const { return classMethods(); }
};

// An object whose operations are given one by one at run time: convenient for application
// row objects and tree nodes in programs and tests.
//     auto row = std::make_shared<DynamicObject>("Person");
//     row->define("name", [](Object&, const auto&) { return Value("Ada"); });
class DynamicObject : public Object {
public:
    explicit DynamicObject(std::string className = "Object") : m_className(std::move(className)),
        m_table(&Object::classMethods()) {}
    std::string className() const override { return m_className; }
    DynamicObject& define(std::string selector, MethodTable::Method method);
    // A reader answering a fixed value.
    DynamicObject& answer(std::string selector, Value value);

protected:
    const MethodTable& methods() const override { return m_table; }

private:
    std::string m_className;
    MethodTable m_table;
};

}  // namespace quorvel::host
