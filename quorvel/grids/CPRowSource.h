#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "quorvel/host/objects/Value.h"

namespace quorvel {

/// The rows a columnar list box shows, wherever they live: a list of host objects answering
/// operations by name (CPObjectRows), or an application's own C++ container
/// (CPContainerRows). The list box resolves each column's operation once into a reader and
/// then asks the reader for the column's value row by row, so a row costs no name lookup
/// where the rows are of one C++ type.
///
/// The rows are not copied: a source reads the caller's collection as it is now, so every
/// access checks the current size, and a row past the end reads as absent.
class CPRowSource {
public:
    /// A column's value for a row index counted from 0; absent where there is none.
    using Reader = std::function<host::Value(std::size_t index)>;
    /// The width of a text in pixels, as the list box measures it.
    using TextMeasure = std::function<int(std::string_view text)>;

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
    /// The widest of a column's values as text, when the source can measure them without
    /// making a host value per row (texts and integers of a C++ row type); nullopt when it
    /// cannot, and the caller reads the values one by one. Values that cannot be read count
    /// as nothing.
    virtual std::optional<int> widestText(const std::string& /*selector*/,
                                          const TextMeasure& /*measure*/) const {
        return std::nullopt;
    }
};

}  // namespace quorvel
