#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

#include "quorvel/host/objects/Value.h"

namespace quorvel {

// The named accessors of an application's row type, registered once per type, by which the
// columns of a columnar list box read rows that live in the application's own container:
//
//     struct Item { int id; int value; unsigned char kind; };
//     CPRowAccessors<Item>::define("value", &Item::value);
//     CPRowAccessors<Item>::define("name", [](const Item& i) { return "Item " + std::to_string(i.id); });
//
// A column whose selector is "name" then shows that text for every Item. An accessor answers
// anything a host value can be made of (text, integers, booleans, a bitmap, a value). The
// list box looks an accessor up once per column, never per row.
template <typename Row>
class CPRowAccessors {
public:
    using Accessor = std::function<host::Value(const Row&)>;

    /// Registers (or replaces) the accessor answering a selector for every row of the type.
    template <typename F>
        requires std::is_invocable_v<F, const Row&>
    static void define(const std::string& selector, F accessor) {
        table()[selector] = [accessor = std::move(accessor)](const Row& row) {
            return host::Value(accessor(row));
        };
    }
    /// Registers a data member as the accessor of a selector.
    template <typename M>
    static void define(const std::string& selector, M Row::*member) {
        table()[selector] = [member](const Row& row) { return host::Value(row.*member); };
    }
    /// The accessor of a selector, or nullptr when none is registered.
    static const Accessor* find(const std::string& selector) {
        const auto found = table().find(selector);
        return found == table().end() ? nullptr : &found->second;
    }
    /// Forgets the accessor of a selector.
    static void remove(const std::string& selector) { table().erase(selector); }

private:
    static std::map<std::string, Accessor, std::less<>>& table() {
        static std::map<std::string, Accessor, std::less<>> accessors;
        return accessors;
    }
};

}  // namespace quorvel
