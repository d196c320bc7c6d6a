#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "quorvel/host/objects/Value.h"

namespace quorvel {

// The rows a columnar list box shows, wherever they live: a list of host objects answering
// operations by name (CPObjectRows), or an application's own C++ container
// (CPContainerRows). The list box resolves each column's operation once into a reader and
// then asks the reader for the column's value row by row, so a row costs no name lookup
// where the rows are of one C++ type.
//
// The rows are not copied: a source reads the caller's collection as it is now, so every
// access checks the current size, and a row past the end reads as absent.
class CPRowSource {
public:
    /// A column's value for a row index counted from 0; absent where there is none.
    using Reader = std::function<host::Value(std::size_t index)>;

    virtual ~CPRowSource() = default;
    /// The number of rows now.
    virtual std::size_t size() const = 0;
    /// The reader of the values an operation answers, resolved once for a column. A row that
    /// does not answer the operation reads as absent.
    virtual Reader reader(const std::string& selector) const = 0;
    /// The row as a value (the row object), absent for rows that are not host objects or an
    /// index past the end.
    virtual host::Value rowValue(std::size_t index) const = 0;
    /// The index (from 0) of the first row equal to the value, or nullopt.
    virtual std::optional<std::size_t> indexOf(const host::Value& row) const = 0;
};

}  // namespace quorvel
