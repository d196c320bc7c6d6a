#pragma once

#include <string>

#include "quorvel/host/objects/HostError.h"

namespace quorvel {

/// A fault in builder text being read back: its text reads
/// "line L, column C: expected WHAT[, found WHAT]", so that a person can find the place in the
/// file. Line and column count from 1; the column counts characters, not bytes.
class BuilderTextError : public host::HostError {
public:
    /// The fault `problem` at `line` and `column` (both from 1).
    BuilderTextError(int line, int column, const std::string& problem);

    /// The line of the fault, from 1.
    int line() const { return m_line; }
    /// The column of the fault, from 1, counted in characters.
    int column() const { return m_column; }
    /// The problem without its place.
    const std::string& problem() const { return m_problem; }

private:
    int m_line;
    int m_column;
    std::string m_problem;
};

}  // namespace quorvel
