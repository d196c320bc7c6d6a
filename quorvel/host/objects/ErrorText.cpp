/*
 * Shortens text for error messages by decoding it to code points, cutting at QuotedLength and
 * encoding again, so a cut never splits a UTF-8 sequence.
 */
#include "quorvel/host/objects/ErrorText.h"

#include "quorvel/host/objects/Utf8.h"
#include "quorvel/host/objects/Value.h"

namespace quorvel::host {

namespace {

constexpr const char* CutMark = "...";

}  // namespace

std::string ErrorText::brief(std::string_view text) {
    std::u32string characters = Utf8::decode(text);
    if (characters.size() <= QuotedLength) return Utf8::encode(characters);
    characters.resize(QuotedLength);
    return Utf8::encode(characters) + CutMark;
}

std::string ErrorText::quote(const Value& value) {
    // The text is cut before printing, so the "..." sits inside the quotes.
    if (value.isText()) return Value(brief(value.asText())).printString();
    return brief(value.printString());
}

std::string ErrorText::withArticle(std::string_view name) {
    const bool vowel =
        !name.empty() && std::string_view("AEIOU").find(name.front()) != std::string_view::npos;
    return (vowel ? "an " : "a ") + std::string(name);
}

}  // namespace quorvel::host
