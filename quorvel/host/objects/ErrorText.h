#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvel::host {

class Value;

// How the host's errors show what they are about. A bad value can be anything an
// application passes (a text of many thousand characters, bytes that are no UTF-8), so an
// error quotes only a short beginning of it, always as valid UTF-8, and marks the cut.
class ErrorText {
public:
    // The most characters (code points) of a value that an error quotes.
    static constexpr std::size_t QuotedLength = 40;

    // The printed form of the value (a text in quotes), cut after QuotedLength characters
    // with "..." marking the cut; malformed bytes show as U+FFFD.
    static std::string quote(const Value& value);
    // The text cut the same way, not quoted.
    static std::string brief(std::string_view text);
    // "a CPSlider", "an Employee".
    static std::string withArticle(std::string_view name);
};

}  // namespace quorvel::host
