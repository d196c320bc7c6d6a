#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "quorvel/foundation/BuilderTextLexer.h"
#include "quorvel/host/objects/Value.h"

namespace quorvel {

class CPSubPane;

/// Reads builder text back: the text that the builder writes for a pane (the creation
/// expression, "CPValuator new" and a first message, followed by the cascade that the pane's
/// `storeSpecificsOnIndentString` writes) becomes a new pane with those settings. The class
/// is found by name in the host's registry and each message is performed by name with its
/// decoded values.
///
/// The reader accepts the forms that the library writes and nothing more (docs/builder.md
/// gives the grammar): numbers, true and false, quoted texts, \#names, literal arrays of those,
/// (ColorConstants at: 'Name'), (CPBitmapDict at: 'name'), and the collection form
/// (OrderedCollection new add: ...; addLast: (...); yourself). It is not a general language.
///
/// Text from a file is untrusted. Every fault raises BuilderTextError naming the line, the
/// column and what was expected there; the whole text is read before any pane is made, and a
/// pane whose settings fail is dropped, so the caller never receives a half-made pane.
class BuilderTextReader {
public:
    /// Deeper nesting of parentheses than this is refused.
    static constexpr int MaxDepth = 32;

    /// Reads exactly one pane expression (a final "." may follow).
    static std::shared_ptr<CPSubPane> readPane(std::string_view text);
    /// Reads pane expressions separated by "."; answers the panes in the order written, or
    /// raises for the first fault and answers none.
    static std::vector<std::shared_ptr<CPSubPane>> readPanes(std::string_view text);

private:
    struct Message {
        std::string selector;
        std::vector<host::Value> arguments;
        int line = 1;
        int column = 1;
    };
    struct Expression {
        std::string className;
        int line = 1;
        int column = 1;
        std::vector<Message> messages;
    };

    explicit BuilderTextReader(std::string_view text);

    std::vector<Expression> expressions();
    Expression expression(int depth);
    std::vector<Message> cascade(int depth);
    Message message(int depth);
    host::Value argument(int depth);
    host::Value literal(const BuilderTextToken& token);
    host::Value literalArray();
    host::Value parenthesised(int depth);
    host::Value colour();
    host::Value bitmap();
    host::Value collection(int depth);
    BuilderTextToken expect(BuilderTextToken::Kind kind, const std::string& what);
    void expectWord(const std::string& word);
    void expectKeyword(const std::string& keyword);
    void checkDepth(const BuilderTextToken& token, int depth);

    static std::shared_ptr<host::Object> build(const Expression& expression);
    static std::shared_ptr<CPSubPane> buildPane(const Expression& expression);
    static void send(host::Object& receiver, const Message& message);
    static void checkKind(host::Object& receiver, const Message& message);

    BuilderTextLexer m_lexer;
};

}  // namespace quorvel
