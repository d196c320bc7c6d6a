#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

/// One token of builder text, with the place where it starts.
struct BuilderTextToken {
    /// What the token is.
    enum class Kind {
        End,         ///< the end of the text
        Identifier,  ///< new, yourself, true, CPValuator
        Keyword,     ///< min:   (an identifier with its colon)
        Integer,     ///< 42, -7
        Text,        ///< 'it''s' (the text holds the decoded characters)
        Name,        ///< \#dmy (the text holds the name without "#")
        ArrayOpen,   ///< \#( that opens a literal array
        LeftParen,   ///< a left parenthesis
        RightParen,  ///< a right parenthesis
        Semicolon,   ///< a semicolon
        Period,      ///< a full stop
    };

    Kind kind = Kind::End;    ///< What the token is.
    std::string text;         ///< The identifier, keyword, decoded text or name.
    std::int64_t number = 0;  ///< The value of an integer.
    int line = 1;             ///< The line where the token starts, from 1.
    int column = 1;           ///< The column where the token starts, from 1.

    /// How a person would describe the token in an error: "the keyword min:", "the end".
    std::string description() const;
};

}  // namespace quorvel
