/*
 * Turns builder text into panes in two phases. First, a recursive-descent parser over
 * BuilderTextLexer tokens produces Expression records: a class name plus its cascade of Messages
 * with decoded Values. Then build makes each object through the global Registry and performs its
 * messages in order. readPane and readPanes parse every top-level expression before building any
 * of them, but objects written with addLast: inside a collection are built while parsing. The
 * parsing methods share one lexer position, so each consumes exactly the tokens of its own form
 * and leaves the next one for its caller. Every fault becomes a BuilderTextError at a line and
 * column.
 */
#include "quorvel/foundation/BuilderTextReader.h"

#include "quorvel/foundation/BuilderTextError.h"
#include "quorvel/foundation/CPSubPane.h"
#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/graphics/BitmapDictionary.h"
#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/host/objects/Object.h"
#include "quorvel/host/objects/Registry.h"

namespace quorvel {

using namespace host;
using Kind = BuilderTextToken::Kind;

namespace {

// Never returns: it always throws, so callers can treat the code after it as unreachable when the
// token is wrong. For example, a Period where a class name belongs yields "expected the name of a
// class known to the registry, found ".""
[[noreturn]] void fail(const BuilderTextToken& token, const std::string& expected) {
    throw BuilderTextError(token.line, token.column,
                           "expected " + expected + ", found " + token.description());
}

// How a value's kind is named in an error.
std::string kindName(Value::Kind kind) {
    // Each name is worded to follow "expected" or "found" in checkKind's message.
    switch (kind) {
    case Value::Kind::Absent: return "nothing";
    case Value::Kind::Boolean: return "true or false";
    case Value::Kind::Integer: return "a number";
    case Value::Kind::Text: return "a quoted text";
    case Value::Kind::Name: return "a #name";
    case Value::Kind::Bitmap: return "a bitmap (CPBitmapDict at: 'name')";
    case Value::Kind::List: return "a list";
    case Value::Kind::Object: return "an object";
    // Covers any kind not listed above, so a new Value kind still produces a readable error.
    default: return "another kind of value";
    }
}

}  // namespace

BuilderTextReader::BuilderTextReader(std::string_view text) : m_lexer(text) {}

std::shared_ptr<CPSubPane> BuilderTextReader::readPane(std::string_view text) {
    BuilderTextReader reader(text);
    // Depth starts at 0; each "(" an argument opens adds one, checked against MaxDepth.
    Expression only = reader.expression(0);
    // One optional "." is allowed; a second "." or any further expression makes expect below fail.
    if (reader.m_lexer.peek().kind == Kind::Period) reader.m_lexer.next();
    // Building waits until the whole text has parsed, so a syntax fault anywhere leaves no pane
    // made.
    reader.expect(Kind::End, "the end of the text after the pane's settings");
    return buildPane(only);
}

std::vector<std::shared_ptr<CPSubPane>> BuilderTextReader::readPanes(std::string_view text) {
    BuilderTextReader reader(text);
    const std::vector<Expression> all = reader.expressions();
    std::vector<std::shared_ptr<CPSubPane>> panes;
    panes.reserve(all.size());
    // Panes are built in written order; if one throws, the panes already built are dropped with
    // the local vector and none are answered.
    for (const Expression& each : all) panes.push_back(buildPane(each));
    return panes;
}

std::vector<BuilderTextReader::Expression> BuilderTextReader::expressions() {
    std::vector<Expression> all;
    // An empty text answers an empty list. A "." before the end is consumed by expect, and the
    // loop then sees End and stops, so a trailing full stop is accepted.
    while (m_lexer.peek().kind != Kind::End) {
        all.push_back(expression(0));
        if (m_lexer.peek().kind == Kind::End) break;
        // Two expressions must be separated by "."; anything else after a finished cascade, such
        // as a stray word, is reported here.
        expect(Kind::Period, "\";\" and a further setting, \".\" or the end of the text");
    }
    return all;
}

BuilderTextReader::Expression BuilderTextReader::expression(int depth) {
    const BuilderTextToken name = m_lexer.next();
    // The registry is consulted while parsing, so an unknown class is reported at its own position
    // before any object exists.
    if (name.kind != Kind::Identifier || !Registry::global().hasClass(name.text))
        fail(name, "the name of a class known to the registry");
    Expression result{name.text, name.line, name.column, {}};
    expectWord("new");
    const BuilderTextToken& first = m_lexer.peek();
    // Only peeks: the token stays in the lexer for message to consume, but a missing first message
    // is reported with the class's name.
    if (first.kind != Kind::Identifier && first.kind != Kind::Keyword)
        fail(first, "the first message to the new " + name.text);
    result.messages = cascade(depth);
    return result;
}

std::vector<BuilderTextReader::Message> BuilderTextReader::cascade(int depth) {
    std::vector<Message> messages;
    messages.push_back(message(depth));
    // A ";" always introduces another message; "a; ;" therefore fails inside message on the second
    // ";".
    while (m_lexer.peek().kind == Kind::Semicolon) {
        m_lexer.next();
        messages.push_back(message(depth));
    }
    return messages;
}

BuilderTextReader::Message BuilderTextReader::message(int depth) {
    const BuilderTextToken first = m_lexer.peek();
    Message result{{}, {}, first.line, first.column};
    // A unary message such as "yourself" takes no arguments and ends the message at once.
    if (first.kind == Kind::Identifier) {
        result.selector = m_lexer.next().text;
        return result;
    }
    if (first.kind != Kind::Keyword) fail(first, "a message such as \"min: 5\"");
    // Keyword parts are joined into one selector with their arguments in order: "at: 1 put: 'x'"
    // becomes "at:put:" with two arguments.
    while (m_lexer.peek().kind == Kind::Keyword) {
        result.selector += m_lexer.next().text;
        result.arguments.push_back(argument(depth));
    }
    return result;
}

Value BuilderTextReader::argument(int depth) {
    const BuilderTextToken token = m_lexer.next();
    switch (token.kind) {
    // The lexer has already consumed "#(", so literalArray reads up to the matching ")".
    case Kind::ArrayOpen: return literalArray();
    case Kind::LeftParen:
        // The check happens before descending, so the 33rd nested "(" fails at its own position
        // instead of recursing further.
        checkDepth(token, depth + 1);
        return parenthesised(depth + 1);
    default: return literal(token);
    }
}

Value BuilderTextReader::literal(const BuilderTextToken& token) {
    switch (token.kind) {
    // The token holds a 64-bit number; Value takes long long, which is at least that wide.
    case Kind::Integer: return Value(static_cast<long long>(token.number));
    case Kind::Text: return Value(token.text);
    case Kind::Name: return Value::name(token.text);
    case Kind::Identifier:
        // true and false reach the lexer as identifiers; any other bare word is refused below.
        if (token.text == "true") return Value(true);
        if (token.text == "false") return Value(false);
        break;
    default: break;
    }
    fail(token, "a value (a number, true, false, a quoted text, a #name, \"#(\" or \"(\")");
}

Value BuilderTextReader::literalArray() {
    std::vector<Value> items;
    for (;;) {
        const BuilderTextToken token = m_lexer.next();
        // An empty "#( )" answers an empty array.
        if (token.kind == Kind::RightParen) return Value::array(std::move(items));
        if (token.kind == Kind::End)
            fail(token, "\")\" to close the literal array");
        // Elements are plain literals only; "#(" or "(" inside a literal array is refused by
        // literal.
        items.push_back(literal(token));
    }
}

Value BuilderTextReader::parenthesised(int depth) {
    const BuilderTextToken head = m_lexer.next();
    // The "(" has already been consumed; each of the three forms reads its own closing ")".
    if (head.kind == Kind::Identifier && head.text == "ColorConstants") return colour();
    if (head.kind == Kind::Identifier && head.text == "CPBitmapDict") return bitmap();
    if (head.kind == Kind::Identifier && head.text == "OrderedCollection") return collection(depth);
    fail(head, "ColorConstants, CPBitmapDict or OrderedCollection after \"(\"");
}

Value BuilderTextReader::colour() {
    expectKeyword("at:");
    const BuilderTextToken name = expect(Kind::Text, "a colour's name in quotes");
    // The colour is looked up by name at read time and stored as its integer value, so the pane
    // receives a number, not the name.
    auto value = ColorConstants::pool().lookup(name.text);
    if (!value) fail(name, "the name of a colour in ColorConstants");
    expect(Kind::RightParen, "\")\" after the colour's name");
    return Value(static_cast<long long>(*value));
}

Value BuilderTextReader::bitmap() {
    expectKeyword("at:");
    const BuilderTextToken name = expect(Kind::Text, "a bitmap's name in quotes");
    // The bitmap must already be in the dictionary when the text is read; the Value holds the
    // shared bitmap itself.
    auto value = BitmapDictionary::global()->at(name.text);
    if (!value) fail(name, "the name of a bitmap in CPBitmapDict");
    expect(Kind::RightParen, "\")\" after the bitmap's name");
    return Value(value);
}

// OrderedCollection new, then add: (a value) or addLast: (an object's creation expression in
// parentheses) per element, each ended by ";", and yourself last, then ")".
Value BuilderTextReader::collection(int depth) {
    // Each loop consumes one element, and its ";", until yourself ends the cascade; the ")" is
    // then required.
    expectWord("new");
    std::vector<Value> items;
    for (;;) {
        const BuilderTextToken token = m_lexer.next();
        if (token.kind == Kind::Identifier && token.text == "yourself") break;
        if (token.kind == Kind::Keyword && token.text == "add:") {
            // add: takes exactly one literal token; a literal array or parenthesised value after
            // add: is refused by literal.
            items.push_back(literal(m_lexer.next()));
        } else if (token.kind == Kind::Keyword && token.text == "addLast:") {
            const BuilderTextToken open = expect(Kind::LeftParen, "\"(\" before the element");
            checkDepth(open, depth + 1);
            // The element is built at once, and its messages run now, before the rest of the text
            // is read; it enters the list as an object Value.
            items.push_back(Value(build(expression(depth + 1))));
            expect(Kind::RightParen, "\")\" after the element");
        } else {
            fail(token, "add:, addLast: or yourself in the collection");
        }
        // Every element, the last one included, must end with ";" before yourself, matching what
        // BuilderTextWriter writes.
        expect(Kind::Semicolon, "\";\" after the element");
    }
    expect(Kind::RightParen, "\")\" to close the collection");
    // Answers an ordered-collection Value, distinct from the Value::array that literal arrays
    // produce.
    return Value::orderedCollection(std::move(items));
}

BuilderTextToken BuilderTextReader::expect(Kind kind, const std::string& what) {
    BuilderTextToken token = m_lexer.next();
    // The token is consumed even when it is wrong; the throw abandons the read, so the position no
    // longer matters.
    if (token.kind != kind) fail(token, what);
    return token;
}

void BuilderTextReader::expectKeyword(const std::string& keyword) {
    const BuilderTextToken token = m_lexer.next();
    if (token.kind != Kind::Keyword || token.text != keyword) fail(token, "the keyword " + keyword);
}

void BuilderTextReader::expectWord(const std::string& word) {
    const BuilderTextToken token = m_lexer.next();
    if (token.kind != Kind::Identifier || token.text != word) fail(token, "the word " + word);
}

void BuilderTextReader::checkDepth(const BuilderTextToken& token, int depth) {
    // A depth equal to MaxDepth is allowed; only deeper nesting is refused.
    if (depth > MaxDepth)
        fail(token, "at most " + std::to_string(MaxDepth) + " levels of parentheses");
}

std::shared_ptr<Object> BuilderTextReader::build(const Expression& expression) {
    // The name was already checked at parse time; this second check covers a registry that cannot
    // make an instance of a class it knows.
    std::shared_ptr<Object> made = Registry::global().newInstanceOf(expression.className);
    if (!made)
        throw BuilderTextError(expression.line, expression.column,
                               "expected a class known to the registry, found " +
                                   expression.className);
    // Messages run in written order, so a later setting can overwrite an earlier one; the first
    // failing message aborts the build.
    for (const Message& each : expression.messages) send(*made, each);
    return made;
}

std::shared_ptr<CPSubPane> BuilderTextReader::buildPane(const Expression& expression) {
    // The object is fully made and configured before the cast, so a registered class that is not a
    // pane is reported only after its messages have run.
    auto pane = std::dynamic_pointer_cast<CPSubPane>(build(expression));
    if (!pane)
        throw BuilderTextError(expression.line, expression.column,
                               "expected the name of a pane class, found " + expression.className);
    return pane;
}

void BuilderTextReader::send(Object& receiver, const Message& message) {
    // yourself answers the receiver and changes nothing: the builder may open a cascade with it.
    if (message.selector == "yourself") return;
    // Checked before performing, so an unknown selector is reported at the message's own position
    // rather than as a failure from perform.
    if (!receiver.respondsTo(message.selector))
        throw BuilderTextError(message.line, message.column,
                               "expected a message that " + receiver.className() +
                                   " understands, found " + message.selector);
    // Runs before perform, so a value of the wrong kind is refused before the receiver is changed.
    checkKind(receiver, message);
    try {
        receiver.perform(message.selector, message.arguments);
    } catch (const BuilderTextError&) {
        // Errors already carrying a position pass through unchanged, such as those from building
        // nested elements.
        throw;
    } catch (const std::exception& refusal) {
        // Any other std::exception from the setter is re-raised with the message's line and column
        // and the exception's own text appended.
        throw BuilderTextError(message.line, message.column,
                               "expected a value that " + receiver.className() + " accepts for " +
                                   message.selector + ", but " + refusal.what());
    }
}

// A setting with a reader of the same name ("min:" beside "min") takes a value of the kind
// the reader answers; a value of another kind is refused before the pane sees it. Readers
// that answer nothing (an unset bitmap) leave the check to the pane.
void BuilderTextReader::checkKind(Object& receiver, const Message& message) {
    // Only one-argument settings are checked; unary messages and multi-part selectors such as
    // "at:put:" pass straight to send.
    if (message.arguments.size() != 1) return;
    // Drops the trailing colon: "min:" gives the reader "min".
    const std::string getter = message.selector.substr(0, message.selector.size() - 1);
    if (!receiver.respondsTo(getter)) return;
    Value current;
    try {
        // A reader that throws is treated like one that answers nothing: no check is made.
        current = receiver.perform(getter);
    } catch (const std::exception&) {
        return;
    }
    const Value::Kind given = message.arguments.front().kind();
    // An absent reader value accepts any kind. Example: if "min" answers an Integer and "min:
    // 'five'" is given, the error reads "expected a number for min:, found a quoted text".
    if (current.isAbsent() || current.kind() == given) return;
    throw BuilderTextError(message.line, message.column,
                           "expected " + kindName(current.kind()) + " for " + message.selector +
                               ", found " + kindName(given));
}

}  // namespace quorvel
