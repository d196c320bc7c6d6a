/*
 * Keeps the list box's items, selected index, caret and top index, all 0-based. Insert and remove
 * shift the selection and caret so they stay on the same item. setTop and topToShow clamp the top
 * so the last page stays full. keyTarget turns navigation keys into the index to select.
 */
#include "quorvel/host/windows/ListBoxModel.h"

#include <algorithm>

#include "quorvel/host/windows/WindowConstants.h"

namespace quorvel::host {

namespace {

constexpr int Error = -1;
constexpr int ErrorSpace = -2;

}  // namespace

const ListBoxModel::Item* ListBoxModel::item(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return &m_items[static_cast<std::size_t>(index)];
}

ListBoxModel::Item* ListBoxModel::item(int index) {
    if (index < 0 || index >= count()) return nullptr;
    return &m_items[static_cast<std::size_t>(index)];
}

// -1 appends. Items at or after `index` move down by one, so a selection of 3 becomes 4 after an
// insert at 2. The caret stays at 0 when the list was empty.
int ListBoxModel::insert(int index, Item item) {
    if (index == -1) index = count();
    if (index < 0 || index > count()) return Error;
    if (count() >= MaxCount) return ErrorSpace;
    m_items.insert(m_items.begin() + index, std::move(item));
    if (m_selected >= index) ++m_selected;
    if (m_caret >= index && count() > 1) ++m_caret;
    return index;
}

// Removing the selected item deselects. A caret after the removed item, or now past the end, steps
// back. The top stays within the items. Answers the remaining count.
int ListBoxModel::remove(int index) {
    if (!item(index)) return Error;
    m_items.erase(m_items.begin() + index);
    if (m_selected == index) m_selected = None;
    else if (m_selected > index) --m_selected;
    if (m_caret > index || m_caret >= count()) m_caret = std::max(0, m_caret - 1);
    m_top = std::min(m_top, std::max(0, count() - 1));
    return count();
}

void ListBoxModel::reset() {
    m_items.clear();
    m_selected = None;
    m_caret = 0;
    m_top = 0;
}

bool ListBoxModel::select(int index) {
    if (index == None) {
        m_selected = None;
        return true;
    }
    if (!item(index)) return false;
    m_selected = index;
    m_caret = index;
    return true;
}

// With 10 items and a page of 4 the top is at most 6.
int ListBoxModel::maxTop(int page) const {
    return std::max(0, count() - std::max(1, page));
}

int ListBoxModel::setTop(int index, int page) {
    m_top = std::clamp(index, 0, maxTop(page));
    return m_top;
}

// An index above the top goes to the top. An index below the page goes to the bottom, so top 0,
// page 4, index 5 gives 2.
int ListBoxModel::topToShow(int index, int page) const {
    page = std::max(1, page);
    if (index < m_top) return std::clamp(index, 0, maxTop(page));
    // In 64 bits: index - page + 1 never overflows, whatever the numbers.
    if (index >= static_cast<std::int64_t>(m_top) + page)
        return std::clamp(index - page + 1, 0, maxTop(page));
    return m_top;
}

// Up and Down with nothing selected target the caret itself. Page keys step one less than a page
// (at least 1), so selected 5, page 4, Page Down gives 8, clamped to the last item.
int ListBoxModel::keyTarget(int virtualKey, int page) const {
    if (count() == 0) return None;
    int step = std::max(1, page - 1);
    std::int64_t from = m_selected == None ? m_caret : m_selected;
    std::int64_t to;
    switch (virtualKey) {
    case VK_UP: to = m_selected == None ? from : from - 1; break;
    case VK_DOWN: to = m_selected == None ? from : from + 1; break;
    case VK_PRIOR: to = from - step; break;
    case VK_NEXT: to = from + step; break;
    case VK_HOME: to = 0; break;
    case VK_END: to = count() - 1; break;
    default: return None;
    }
    return static_cast<int>(std::clamp<std::int64_t>(to, 0, count() - 1));
}

}  // namespace quorvel::host
