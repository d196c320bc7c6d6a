#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "quorvel/host/objects/Value.h"

namespace quorvel::host {

// The arguments of one named call: a view of values that the caller owns for the call's
// duration, so that performing an operation allocates nothing. A braced list
// (`perform(selector, {Value(w), Value(l)})`) lives on the caller's stack; a vector (a queued
// input event's arguments) is viewed in place. A method that keeps its arguments copies them
// (`toVector`). Reading past the end raises HostError naming the missing argument.
class Arguments {
public:
    Arguments() = default;
    Arguments(std::initializer_list<Value> values) : Arguments(values.begin(), values.size()) {}
    Arguments(const std::vector<Value>& values) : m_values(values.data()), m_size(values.size()) {}
    Arguments(const Value* values, std::size_t size) : m_values(values), m_size(size) {}

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const Value& operator[](std::size_t index) const { return m_values[index]; }
    const Value& at(std::size_t index) const {
        if (index >= m_size) missing(index);
        return m_values[index];
    }
    const Value* begin() const { return m_values; }
    const Value* end() const { return m_values + m_size; }

    std::vector<Value> toVector() const { return {begin(), end()}; }
    // Lets handlers written against a vector of values take arguments as before.
    operator std::vector<Value>() const { return toVector(); }

    bool operator==(const Arguments& other) const;

private:
    [[noreturn]] static void missing(std::size_t index);
    const Value* m_values = nullptr;
    std::size_t m_size = 0;
};

}  // namespace quorvel::host
