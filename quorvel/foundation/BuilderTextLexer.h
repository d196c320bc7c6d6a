#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "quorvel/foundation/BuilderTextToken.h"

namespace quorvel {

/// Splits builder text into tokens. It knows the few token forms that the library's writers
/// produce (see BuilderTextToken) and refuses everything else with a BuilderTextError naming
/// the place: a byte sequence that is not UTF-8, an unterminated quote, a number beyond 64
/// bits, a character that starts no token. The text must outlive the lexer.
class BuilderTextLexer {
public:
    /// A lexer over `text`, which must outlive it; the first token is read on demand.
    explicit BuilderTextLexer(std::string_view text);

    /// The next token, without taking it.
    const BuilderTextToken& peek();
    /// Takes the next token.
    BuilderTextToken next();

private:
    BuilderTextToken scan();
    void skipSpace();
    BuilderTextToken scanWord();
    BuilderTextToken scanNumber();
    BuilderTextToken scanText();
    BuilderTextToken scanHash();
    BuilderTextToken single(BuilderTextToken::Kind kind);
    BuilderTextToken startToken(BuilderTextToken::Kind kind) const;
    [[noreturn]] void failHere(const std::string& problem) const;
    /// Moves past one character (one UTF-8 sequence), keeping line and column.
    void advance();
    bool atEnd() const { return m_position >= m_text.size(); }
    char current() const { return m_text[m_position]; }
    char following() const;
    /// The length of the valid UTF-8 sequence at the position, or 0 when it is not one.
    std::size_t sequenceLength() const;

    std::string_view m_text;
    std::size_t m_position = 0;
    int m_line = 1;
    int m_column = 1;
    BuilderTextToken m_peeked;
    bool m_hasPeeked = false;
};

}  // namespace quorvel
