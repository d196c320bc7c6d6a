#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace quorvel::host {

// The name of an operation, interned: made from its text once, then compared and looked up
// as a small integer. The same text always answers the same selector, different texts
// different ones, for the life of the program. Texts convert implicitly, so callers that hold
// a name as text (`perform("value")`) keep working; code on a hot path keeps the selector.
//     static const Selector value("value");
//     row.perform(value);
class Selector {
public:
    Selector(std::string_view text) : m_id(intern(text)) {}
    Selector(const char* text) : Selector(std::string_view(text)) {}
    Selector(const std::string& text) : Selector(std::string_view(text)) {}

    std::uint32_t id() const { return m_id; }
    // The text it was made from: "cellAt:put:".
    const std::string& text() const { return textOf(m_id); }
    // The text of an interned id (below `count()`).
    static const std::string& textOf(std::uint32_t id);
    // How many selectors have been interned so far; every id is below it.
    static std::uint32_t count();

    bool operator==(const Selector&) const = default;
    bool operator<(const Selector& other) const { return m_id < other.m_id; }

private:
    static std::uint32_t intern(std::string_view text);
    std::uint32_t m_id;
};

}  // namespace quorvel::host

template <>
struct std::hash<quorvel::host::Selector> {
    std::size_t operator()(const quorvel::host::Selector& s) const noexcept { return s.id(); }
};
