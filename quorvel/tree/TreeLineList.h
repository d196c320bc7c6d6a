#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace quorvel {

class CPTreeNode;

/// The visible lines of a tree list in order, each a node and its measured width, kept in
/// blocks of a few hundred lines so that showing or hiding k lines anywhere costs about
/// k + the square root of the line count, not the whole list. It also keeps the widest
/// line's width, which the horizontal extent follows.
class TreeLineList {
public:
    /// One line: its node and its measured width in pixels.
    struct Line {
        CPTreeNode* node = nullptr;   ///< The line's node.
        int width = 0;                ///< Its width in pixels.
    };

    /// Replaces every line.
    void assign(std::vector<Line> lines);
    /// The number of lines.
    std::size_t size() const { return m_size; }
    /// The line at 0-based `index`; nullptr beyond the lines.
    const Line* at(std::size_t index) const;
    /// Inserts `lines` before 0-based `index` (clamped to the end).
    void insert(std::size_t index, const std::vector<Line>& lines);
    /// Removes up to `count` lines from 0-based `index`; nothing beyond the end.
    void erase(std::size_t index, std::size_t count);
    /// Sets the width of the line at `index`; nothing beyond the lines.
    void width(std::size_t index, int width);
    /// The 0-based index of the line showing `node`, or nullopt.
    std::optional<std::size_t> find(const CPTreeNode* node) const;
    /// The widest line's width; 0 without lines.
    int widest() const { return m_widest; }
    /// Every line in order.
    std::vector<Line> all() const;

private:
    static constexpr std::size_t BlockSize = 512;
    // The block holding `index` and the index within it.
    std::pair<std::size_t, std::size_t> locate(std::size_t index) const;
    void renumberFrom(std::size_t block);
    void splitIfLarge(std::size_t block);
    void added(int width);
    void removed(int width);
    void remeasureWidest();

    std::vector<std::vector<Line>> m_blocks;
    std::vector<std::size_t> m_starts;
    std::size_t m_size = 0;
    int m_widest = 0;
    std::size_t m_widestCount = 0;
};

}  // namespace quorvel
