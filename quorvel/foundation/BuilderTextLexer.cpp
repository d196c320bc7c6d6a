/*
 * Turns builder text into tokens one at a time, choosing the form from the first character:
 * letters make words or keywords, digits or a minus before a digit make integers, a quote makes
 * text, a hash makes a name or an array opener, and four punctuation marks stand alone. peek scans
 * and caches one token that next hands over, so at most one token is read ahead. Line and column
 * advance per UTF-8 sequence, and every refusal is a BuilderTextError thrown at the current place
 * or at the token's start.
 */
#include "quorvel/foundation/BuilderTextLexer.h"

#include <cstdio>
#include <limits>

#include "quorvel/foundation/BuilderTextError.h"

namespace quorvel {

namespace {

using Kind = BuilderTextToken::Kind;

// The underscore counts as a letter, so it may start a word or a name.
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// How a character is shown in an error: printable ASCII as itself, the rest as a byte code.
std::string shown(char c) {
    // Space (0x20) falls outside the printable range, so it is shown as "the byte 0x20".
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x21 && byte < 0x7F) return std::string("\"") + c + "\"";
    char code[16];
    std::snprintf(code, sizeof code, "the byte 0x%02X", byte);
    return code;
}

}  // namespace

BuilderTextLexer::BuilderTextLexer(std::string_view text) : m_text(text) {}

const BuilderTextToken& BuilderTextLexer::peek() {
    if (!m_hasPeeked) {
        m_peeked = scan();
        m_hasPeeked = true;
    }
    return m_peeked;
}

// peek fills the cache if needed; clearing the flag makes the next call scan anew instead of
// reading the moved-from token.
BuilderTextToken BuilderTextLexer::next() {
    peek();
    m_hasPeeked = false;
    return std::move(m_peeked);
}

BuilderTextToken BuilderTextLexer::scan() {
    skipSpace();
    // The end token takes the place after any trailing space, so it carries a line and column too.
    if (atEnd()) return startToken(Kind::End);
    const char c = current();
    if (isLetter(c)) return scanWord();
    // A minus starts a number only when a digit follows at once; a lone "-" reaches the general
    // error below.
    if (isDigit(c) || (c == '-' && isDigit(following()))) return scanNumber();
    switch (c) {
    case '\'': return scanText();
    case '#': return scanHash();
    case '(': return single(Kind::LeftParen);
    case ')': return single(Kind::RightParen);
    case ';': return single(Kind::Semicolon);
    case '.': return single(Kind::Period);
    default: break;
    }
    // A byte that starts no valid UTF-8 sequence gets its own message; a valid but unexpected
    // non-ASCII character gets the general one.
    if (sequenceLength() == 0) failHere("expected UTF-8 text, found " + shown(c));
    failHere("expected a word, a number, a quoted text, \"#\", \"(\", \")\", \";\" or \".\", found " +
             (static_cast<unsigned char>(c) < 0x80 ? shown(c) : std::string("a non-ASCII character")));
}

void BuilderTextLexer::skipSpace() {
    while (!atEnd() && (current() == ' ' || current() == '\t' || current() == '\r' ||
                        current() == '\n'))
        advance();
}

BuilderTextToken BuilderTextLexer::scanWord() {
    BuilderTextToken token = startToken(Kind::Identifier);
    // Digits may follow the first letter; a colon right after the word makes it a keyword and
    // stays in its text, as in "value:".
    while (!atEnd() && (isLetter(current()) || isDigit(current()))) {
        token.text += current();
        advance();
    }
    if (!atEnd() && current() == ':') {
        token.kind = Kind::Keyword;
        token.text += ':';
        advance();
    }
    return token;
}

BuilderTextToken BuilderTextLexer::scanNumber() {
    BuilderTextToken token = startToken(Kind::Integer);
    const bool negative = current() == '-';
    if (negative) advance();
    // Accumulate towards the negative side, which holds one more value than the positive.
    std::int64_t value = 0;
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    auto tooLarge = [&token] {
        throw BuilderTextError(token.line, token.column,
                               "expected a number between -9223372036854775808 and "
                               "9223372036854775807, found a larger one");
    };
    while (!atEnd() && isDigit(current())) {
        const int digit = current() - '0';
        // Checks before multiplying: for digit 8 the bound is (-9223372036854775808 + 8) / 10 =
        // -922337203685477580, so value may reach the lowest number exactly but never pass it.
        if (value < (lowest + digit) / 10) tooLarge();
        value = value * 10 - digit;
        advance();
    }
    // A positive input that reached the lowest value is 9223372036854775808, one above the
    // positive limit.
    if (!negative && value == lowest) tooLarge();
    // After the check above, value is above the lowest when negation is needed, so negating cannot
    // overflow.
    token.number = negative ? value : -value;
    // Refuses forms like "12abc" or "3:"; a period, parenthesis or semicolon may still follow the
    // digits directly.
    if (!atEnd() && (isLetter(current()) || current() == ':'))
        failHere("expected a space or a delimiter after the number, found " + shown(current()));
    return token;
}

BuilderTextToken BuilderTextLexer::scanText() {
    BuilderTextToken token = startToken(Kind::Text);
    // Skips the opening quote while the token keeps its place, so an unterminated text is reported
    // where it began.
    advance();
    for (;;) {
        if (atEnd())
            throw BuilderTextError(token.line, token.column,
                                   "expected a closing quote for the text that starts here, "
                                   "found the end of the text");
        const std::size_t length = sequenceLength();
        if (length == 0) failHere("expected UTF-8 text, found " + shown(current()));
        // Two quotes in a row stand for one: the first is skipped and the second is appended, so
        // 'it''s' reads as it's; a single quote ends the text.
        if (current() == '\'') {
            advance();
            if (atEnd() || current() != '\'') return token;
        }
        // Copies the whole UTF-8 sequence, so a multi-byte character stays intact while the column
        // moves by one.
        token.text.append(m_text.substr(m_position, length));
        advance();
    }
}

BuilderTextToken BuilderTextLexer::scanHash() {
    BuilderTextToken token = startToken(Kind::Name);
    advance();
    // "#(" opens an array and carries no text; otherwise a letter must follow to start a name.
    if (!atEnd() && current() == '(') {
        advance();
        token.kind = Kind::ArrayOpen;
        return token;
    }
    if (atEnd() || !isLetter(current()))
        failHere("expected a name or \"(\" after \"#\", found " +
                 (atEnd() ? std::string("the end of the text") : shown(current())));
    // Unlike a word, a name takes no colon, so "#at:" yields the name "at" and the colon is
    // refused on the next scan.
    while (!atEnd() && (isLetter(current()) || isDigit(current()))) {
        token.text += current();
        advance();
    }
    return token;
}

BuilderTextToken BuilderTextLexer::single(Kind kind) {
    BuilderTextToken token = startToken(kind);
    advance();
    return token;
}

// Records the place before any character is consumed; callers advance afterwards.
BuilderTextToken BuilderTextLexer::startToken(Kind kind) const {
    BuilderTextToken token;
    token.kind = kind;
    token.line = m_line;
    token.column = m_column;
    return token;
}

void BuilderTextLexer::failHere(const std::string& problem) const {
    throw BuilderTextError(m_line, m_column, problem);
}

void BuilderTextLexer::advance() {
    if (atEnd()) return;
    const std::size_t length = sequenceLength();
    if (current() == '\n') {
        ++m_line;
        m_column = 1;
    } else {
        ++m_column;
    }
    // An invalid byte still moves one byte forward, so the position never stalls.
    m_position += length == 0 ? 1 : length;
}

// Gives NUL past the end, which isDigit rejects, so a trailing "-" is not taken for a number.
char BuilderTextLexer::following() const {
    return m_position + 1 < m_text.size() ? m_text[m_position + 1] : '\0';
}

std::size_t BuilderTextLexer::sequenceLength() const {
    const auto* bytes = reinterpret_cast<const unsigned char*>(m_text.data()) + m_position;
    const std::size_t left = m_text.size() - m_position;
    // Lead bytes 0xC0, 0xC1 and 0xF5 and above fall through to 0, as does a sequence cut short by
    // the end of the text.
    const unsigned char lead = bytes[0];
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) { length = 2; code = lead & 0x1F; }
    else if (lead >= 0xE0 && lead <= 0xEF) { length = 3; code = lead & 0x0F; }
    else if (lead >= 0xF0 && lead <= 0xF4) { length = 4; code = lead & 0x07; }
    else return 0;
    if (left < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuation(bytes[i])) return 0;
        code = (code << 6) | (bytes[i] & 0x3F);
    }
    // Refuse overlong forms, surrogates and code points beyond Unicode.
    static constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // For example, the bytes E0 80 80 decode to 0 with length 3, below 0x800, and are refused as
    // overlong; ED A0 80 decode to 0xD800, a surrogate.
    if (code < smallest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
    return length;
}

}  // namespace quorvel
