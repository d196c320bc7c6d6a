#pragma once

#include <string>

namespace quorvel::host {

// The host's clipboard: one piece of text (UTF-8), shared by every control of a host
// context (`HostContext::clipboard()`). Empty text and no text are the same: pasting from
// an empty clipboard inserts nothing.
class Clipboard {
public:
    const std::string& text() const { return m_text; }
    void text(std::string utf8) { m_text = std::move(utf8); }
    bool isEmpty() const { return m_text.empty(); }
    void empty() { m_text.clear(); }

private:
    std::string m_text;
};

}  // namespace quorvel::host
