/*
 * Gives each token kind a phrase for use after "found" in BuilderTextError messages; numbers and
 * words include their text, but quoted texts do not.
 */
#include "quorvel/foundation/BuilderTextToken.h"

namespace quorvel {

std::string BuilderTextToken::description() const {
    switch (kind) {
    case Kind::End: return "the end of the text";
    case Kind::Identifier: return "the word " + text;
    case Kind::Keyword: return "the keyword " + text;
    case Kind::Integer: return "the number " + std::to_string(number);
    case Kind::Text: return "a quoted text";
    case Kind::Name: return "the name #" + text;
    case Kind::ArrayOpen: return "\"#(\"";
    case Kind::LeftParen: return "\"(\"";
    case Kind::RightParen: return "\")\"";
    case Kind::Semicolon: return "\";\"";
    case Kind::Period: return "\".\"";
    }
    // Reached only for a value outside the listed kinds.
    return "a token";
}

}  // namespace quorvel
