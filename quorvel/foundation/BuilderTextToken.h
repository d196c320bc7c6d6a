#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

/// One token of builder text, with the place where it starts.
struct BuilderTextToken {
    enum class Kind {
        End,         // the end of the text
        Identifier,  // new, yourself, true, CPValuator
        Keyword,     // min:   (an identifier with its colon)
        Integer,     // 42, -7
        Text,        // 'it''s' (the text holds the decoded characters)
        Name,        // #dmy   (the text holds the name without "#")
        ArrayOpen,   // #(
        LeftParen,   // (
        RightParen,  // )
        Semicolon,   // ;
        Period,      // .
    };

    Kind kind = Kind::End;
    std::string text;
    std::int64_t number = 0;
    int line = 1;
    int column = 1;

    /// How a person would describe the token in an error: "the keyword min:", "the end".
    std::string description() const;
};

}  // namespace quorvel
