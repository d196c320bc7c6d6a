#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <string>
#include <type_traits>
#include <utility>

#include "quorvel/grids/CPRowSource.h"
#include "quorvel/host/objects/Value.h"

namespace quorvel {

/// The named accessors of an application's row type, registered once per type, by which the
/// columns of a columnar list box read rows that live in the application's own container:
///
///     struct Item { int id; int value; unsigned char kind; };
///     CPRowAccessors<Item>::define("value", &Item::value);
///     CPRowAccessors<Item>::define("name", [](const Item& i) { return "Item " + std::to_string(i.id); });
///
/// A column whose selector is "name" then shows that text for every Item. An accessor answers
/// anything a host value can be made of (text, integers, booleans, a bitmap, a value). The
/// list box looks an accessor up once per column, never per row.
template <typename Row>
class CPRowAccessors {
public:
    /// Reads one value of a row (the cell's value of one column).
    using Accessor = std::function<host::Value(const Row&)>;
    /// The width of a row's value as text for a measuring function; registered beside the
    /// accessor when the value is a text or an integer, so that measuring a column makes no
    /// host value per row.
    using TextWidth = std::function<int(const Row&, const CPRowSource::TextMeasure&)>;

    /// Registers (or replaces) the accessor answering a selector for every row of the type.
    template <typename F>
        requires std::is_invocable_v<F, const Row&>
    static void define(const std::string& selector, F accessor) {
        Entry& entry = table()[selector];
        entry.width = textWidthOf(accessor);
        entry.value = [accessor = std::move(accessor)](const Row& row) {
            return host::Value(accessor(row));
        };
    }
    /// Registers a data member as the accessor of a selector.
    template <typename M>
    static void define(const std::string& selector, M Row::*member) {
        define(selector, [member](const Row& row) -> const M& { return row.*member; });
    }
    /// The accessor of a selector, or nullptr when none is registered.
    static const Accessor* find(const std::string& selector) {
        const auto found = table().find(selector);
        return found == table().end() ? nullptr : &found->second.value;
    }
    /// The text width of a selector's values, or nullptr when they are not texts or integers
    /// (or none is registered).
    static const TextWidth* findTextWidth(const std::string& selector) {
        const auto found = table().find(selector);
        return found == table().end() || !found->second.width ? nullptr : &found->second.width;
    }
    /// Forgets the accessor of a selector.
    static void remove(const std::string& selector) { table().erase(selector); }

private:
    struct Entry {
        Accessor value;
        TextWidth width;
    };
    template <typename F>
    static TextWidth textWidthOf(const F& accessor) {
        using Result = std::remove_cvref_t<std::invoke_result_t<F, const Row&>>;
        if constexpr (std::is_convertible_v<const Result&, std::string_view>) {
            return [accessor](const Row& row, const CPRowSource::TextMeasure& measure) {
                return measure(std::string_view(accessor(row)));
            };
        } else if constexpr (std::is_integral_v<Result> && !std::is_same_v<Result, bool>) {
            return [accessor](const Row& row, const CPRowSource::TextMeasure& measure) {
                return measure(std::to_string(static_cast<long long>(accessor(row))));
            };
        } else {
            return {};
        }
    }
    static std::map<std::string, Entry, std::less<>>& table() {
        static std::map<std::string, Entry, std::less<>> accessors;
        return accessors;
    }
};

}  // namespace quorvel
