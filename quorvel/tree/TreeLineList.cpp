/*
 * Keeps the visible lines as blocks with each block's starting index, so a lookup is a binary
 * search over the starts and an edit rewrites one block and renumbers those after it. It also
 * counts how many lines share the widest width, so every line is rescanned only when the last of
 * them goes or narrows.
 */
#include "quorvel/tree/TreeLineList.h"

#include <algorithm>
#include <iterator>
#include <tuple>

namespace quorvel {

namespace {

using Lines = std::vector<TreeLineList::Line>;

// The lines in order, cut into blocks of `size` lines (the last one may be shorter).
std::vector<Lines> cut(const Lines& lines, std::size_t size) {
    // An empty list yields no blocks; 1100 lines yield blocks of 512, 512 and 76.
    std::vector<Lines> blocks;
    for (std::size_t i = 0; i < lines.size(); i += size) {
        auto first = lines.begin() + static_cast<std::ptrdiff_t>(i);
        blocks.emplace_back(first, first + static_cast<std::ptrdiff_t>(std::min(size, lines.size() - i)));
    }
    return blocks;
}

}  // namespace

void TreeLineList::assign(std::vector<Line> lines) {
    m_size = lines.size();
    m_blocks = cut(lines, BlockSize);
    m_starts.assign(m_blocks.size(), 0);
    renumberFrom(0);
    remeasureWidest();
}

std::pair<std::size_t, std::size_t> TreeLineList::locate(std::size_t index) const {
    // The block before the first one starting after index holds it: with starts 0 and 512, index
    // 600 gives block 1, offset 88. Index must be below the size.
    auto it = std::upper_bound(m_starts.begin(), m_starts.end(), index);
    std::size_t block = static_cast<std::size_t>(std::distance(m_starts.begin(), it)) - 1;
    return {block, index - m_starts[block]};
}

const TreeLineList::Line* TreeLineList::at(std::size_t index) const {
    if (index >= m_size) return nullptr;
    auto [block, offset] = locate(index);
    return &m_blocks[block][offset];
}

void TreeLineList::renumberFrom(std::size_t block) {
    m_starts.resize(m_blocks.size());
    // Starts before block must already be right; each later start is the previous start plus that
    // block's size.
    std::size_t start = block == 0 ? 0 : m_starts[block - 1] + m_blocks[block - 1].size();
    for (std::size_t b = block; b < m_blocks.size(); ++b) {
        m_starts[b] = start;
        start += m_blocks[b].size();
    }
}

void TreeLineList::splitIfLarge(std::size_t block) {
    // Only a block past twice BlockSize is cut: 1025 lines become 512, 512 and 1, while 1024 stay
    // whole.
    if (m_blocks[block].size() <= 2 * BlockSize) return;
    std::vector<Lines> pieces = cut(m_blocks[block], BlockSize);
    m_blocks.erase(m_blocks.begin() + static_cast<std::ptrdiff_t>(block));
    m_blocks.insert(m_blocks.begin() + static_cast<std::ptrdiff_t>(block),
                    std::make_move_iterator(pieces.begin()), std::make_move_iterator(pieces.end()));
}

void TreeLineList::insert(std::size_t index, const std::vector<Line>& lines) {
    if (lines.empty()) return;
    if (m_blocks.empty()) {
        assign(lines);
        return;
    }
    index = std::min(index, m_size);
    // Appending, with index equal to the size, goes to the end of the last block, since locate
    // covers only existing lines.
    std::size_t block = m_blocks.size() - 1;
    std::size_t offset = m_blocks[block].size();
    if (index < m_size) std::tie(block, offset) = locate(index);
    auto& target = m_blocks[block];
    target.insert(target.begin() + static_cast<std::ptrdiff_t>(offset), lines.begin(), lines.end());
    m_size += lines.size();
    for (const Line& line : lines) added(line.width);
    splitIfLarge(block);
    renumberFrom(block);
}

void TreeLineList::erase(std::size_t index, std::size_t count) {
    if (index >= m_size) return;
    count = std::min(count, m_size - index);
    if (count == 0) return;
    auto [first, offset] = locate(index);
    std::size_t block = first;
    std::size_t left = count;
    bool widestGone = false;
    while (left > 0) {
        auto& lines = m_blocks[block];
        std::size_t take = std::min(left, lines.size() - offset);
        auto from = lines.begin() + static_cast<std::ptrdiff_t>(offset);
        for (auto it = from; it != from + static_cast<std::ptrdiff_t>(take); ++it) {
            removed(it->width);
            // Set once the last line of the widest width is removed; the rescan waits until all
            // removals are done.
            widestGone |= m_widestCount == 0;
        }
        lines.erase(from, from + static_cast<std::ptrdiff_t>(take));
        left -= take;
        // Dropping an emptied block shifts the next one into this index, so the loop stays on it.
        if (lines.empty()) m_blocks.erase(m_blocks.begin() + static_cast<std::ptrdiff_t>(block));
        else ++block;
        offset = 0;
    }
    // The reduced size sets the limit: 2000 lines left allow 2*3+4 = 10 blocks before regrouping;
    // otherwise first is clamped because trailing blocks may be gone.
    m_size -= count;
    // Many small blocks make every lookup slower: gather them again now and then.
    if (m_blocks.size() > 2 * (m_size / BlockSize) + 4) assign(all());
    else renumberFrom(std::min(first, m_blocks.empty() ? 0 : m_blocks.size() - 1));
    if (widestGone) remeasureWidest();
}

void TreeLineList::width(std::size_t index, int width) {
    if (index >= m_size) return;
    auto [block, offset] = locate(index);
    Line& line = m_blocks[block][offset];
    removed(line.width);
    // If this was the last line at the widest width, the rescan runs with the new width in place;
    // otherwise the width is only counted in.
    bool widestGone = m_widestCount == 0;
    line.width = width;
    if (widestGone) remeasureWidest();
    else added(width);
}

std::optional<std::size_t> TreeLineList::find(const CPTreeNode* node) const {
    for (std::size_t b = 0; b < m_blocks.size(); ++b)
        for (std::size_t i = 0; i < m_blocks[b].size(); ++i)
            if (m_blocks[b][i].node == node) return m_starts[b] + i;
    return std::nullopt;
}

std::vector<TreeLineList::Line> TreeLineList::all() const {
    std::vector<Line> lines;
    lines.reserve(m_size);
    for (const auto& block : m_blocks) lines.insert(lines.end(), block.begin(), block.end());
    return lines;
}

void TreeLineList::added(int width) {
    // With no widest counted, the first width offered becomes the widest whatever its size.
    if (width > m_widest || m_widestCount == 0) {
        m_widest = width;
        m_widestCount = 1;
    } else if (width == m_widest) {
        ++m_widestCount;
    }
}

void TreeLineList::removed(int width) {
    if (width == m_widest && m_widestCount > 0) --m_widestCount;
}

// Only when the last line of the widest width went: a walk over every line.
void TreeLineList::remeasureWidest() {
    m_widest = 0;
    m_widestCount = 0;
    for (const auto& block : m_blocks)
        for (const Line& line : block) added(line.width);
}

}  // namespace quorvel
