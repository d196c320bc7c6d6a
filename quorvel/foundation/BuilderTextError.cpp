/*
 * Builds the message "line L, column C: problem" for HostError and keeps all three parts for
 * callers.
 */
#include "quorvel/foundation/BuilderTextError.h"

namespace quorvel {

BuilderTextError::BuilderTextError(int line, int column, const std::string& problem)
    : host::HostError("line " + std::to_string(line) + ", column " + std::to_string(column) +
                      ": " + problem),
      m_line(line), m_column(column), m_problem(problem) {}

}  // namespace quorvel
