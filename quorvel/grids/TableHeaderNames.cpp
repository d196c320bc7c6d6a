/*
 * Turns row and column positions into header labels and turns row or column keys back into
 * positions. Letters are built in bijective base 26, names come from host lists, and lookups
 * search the stored names in order.
 */
#include "quorvel/grids/TableHeaderNames.h"

#include <algorithm>

#include "quorvel/host/objects/ErrorText.h"
#include "quorvel/host/objects/HostError.h"

namespace quorvel {

using namespace host;

std::string TableHeaderNames::letters(std::int64_t n) {
    if (n < 1) return {};
    std::string text;
    std::int64_t v = n - 1;
    // Each step takes the lowest letter and then subtracts one, because there is no zero digit.
    // For 703: v = 702 gives A and v = 26, which gives A and v = 0, which gives the final A, so
    // the result is "AAA".
    while (v >= 26) {
        text.insert(text.begin(), static_cast<char>('A' + v % 26));
        v = v / 26 - 1;
    }
    text.insert(text.begin(), static_cast<char>('A' + v % 26));
    return text;
}

std::optional<TableHeaderNames::Names> TableHeaderNames::namesFrom(const Value& list) {
    if (list.isAbsent()) return std::nullopt;
    if (!list.isList())
        throw HostError::badValue("Expected a list of names, got " + ErrorText::quote(list));
    Names names;
    // Each list item becomes its asString text.
    names.reserve(list.items().size());
    for (const Value& item : list.items())
        names.push_back(item.asString());
    return names;
}

Value TableHeaderNames::namesValue() const {
    if (!m_names) return {};
    std::vector<Value> items(m_names->begin(), m_names->end());
    return Value::orderedCollection(std::move(items));
}

bool TableHeaderNames::isNamed(int n) const {
    return m_names && n >= 1 && static_cast<std::size_t>(n) <= m_names->size();
}

std::string TableHeaderNames::label(int n) const {
    if (isNamed(n)) return (*m_names)[static_cast<std::size_t>(n - 1)];
    return m_axis == Axis::Row ? std::to_string(n) : letters(n);
}

std::int64_t TableHeaderNames::resolve(const Value& key) const {
    // An integer passes through as given, with no check against the grid or the names.
    if (key.isInteger()) return key.asInteger();
    if (!key.isText() && !key.isName())
        throw HostError::badValue(std::string("Expected a ") + axisWord() + " number or name, got " +
                                  ErrorText::quote(key));
    // A text or name key needs names to search, so a side labelled by numbers or letters refuses
    // it.
    if (!m_names)
        throw HostError(std::string("Need ") + axisWord() + " names before indexing");
    auto found = std::find(m_names->begin(), m_names->end(), key.asString());
    if (found == m_names->end())
        throw HostError::badValue(std::string("No ") + axisWord() + " named " + ErrorText::quote(key));
    // The index of the first match, counted from 1, so duplicated names always reach the earliest
    // one.
    return (found - m_names->begin()) + 1;
}

}  // namespace quorvel
