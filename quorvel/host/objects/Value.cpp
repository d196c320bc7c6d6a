/*
 * Implements Value, a variant over the host's immediate kinds and shared references. Kind is taken
 * from the variant's index, so the Kind enumerators and the Data alternatives must stay in the
 * same order. Readers check the held alternative and otherwise throw through wrongKind.
 * printString renders the host's source-like form. Equality compares lists by contents but other
 * references by pointer.
 */
#include "quorvel/host/objects/Value.h"

#include <sstream>



#include "quorvel/host/objects/ErrorText.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/objects/Object.h"

namespace quorvel::host {

namespace {

const char* kindName(Value::Kind kind) {
    // Indexed by Kind, so this list must follow the enumerator order.
    static const char* names[] = {"nil", "Boolean", "Integer", "String", "Symbol", "Character",
                                  "Point", "Rectangle", "Bitmap", "Font", "Collection", "Object"};
    return names[static_cast<int>(kind)];
}

// UTF-8 encoding of one code point, used to print Character values as $c.
std::string utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace

std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        out += c;
        // Doubles each inner quote, so it's becomes 'it''s'.
        if (c == '\'') out += '\'';
    }
    out += '\'';
    return out;
}

Value::Value(std::shared_ptr<Bitmap> b) {
    // A null pointer leaves the variant at monostate, so a null reference reads as Absent. This is
    // what lets printString dereference an Object without a check.
    if (b) m_data = std::move(b);
}
Value::Value(std::shared_ptr<Font> f) {
    if (f) m_data = std::move(f);
}
Value::Value(std::shared_ptr<Object> o) {
    if (o) m_data = std::move(o);
}

Value Value::array(std::vector<Value> items) {
    Value v;
    // The list sits behind a shared pointer, so copies of the Value share it, and a change through
    // asList is seen by every copy.
    v.m_data = std::make_shared<ListData>(ListData{ListKind::Array, std::move(items)});
    return v;
}

Value Value::orderedCollection(std::vector<Value> items) {
    Value v;
    v.m_data = std::make_shared<ListData>(ListData{ListKind::OrderedCollection, std::move(items)});
    return v;
}

Value::Kind Value::kind() const {
    // The variant index doubles as the Kind.
    return static_cast<Kind>(m_data.index());
}

bool Value::isTrue() const {
    const bool* b = std::get_if<bool>(&m_data);
    // Only the bool alternative holding true counts; an Integer 1 or the text 'true' does not.
    return b && *b;
}

void Value::wrongKind(const char* expected) const {
    throw HostError::badValue("Expected " + ErrorText::withArticle(expected) + ", got " +
                              ErrorText::quote(*this));
}

bool Value::asBoolean() const {
    if (auto p = std::get_if<bool>(&m_data)) return *p;
    // wrongKind is [[noreturn]], so no return statement is needed after it, in this reader and in
    // the ones below.
    wrongKind("Boolean");
}
std::int64_t Value::asInteger() const {
    if (auto p = std::get_if<std::int64_t>(&m_data)) return *p;
    wrongKind("Integer");
}
int Value::asInt() const {
    // Reads the 64-bit integer and narrows it with static_cast.
    return static_cast<int>(asInteger());
}
const std::string& Value::asText() const {
    if (auto p = std::get_if<std::string>(&m_data)) return *p;
    wrongKind("String");
}
const std::string& Value::asName() const {
    if (auto p = std::get_if<Symbol>(&m_data)) return p->name;
    wrongKind("Symbol");
}
char32_t Value::asCharacter() const {
    if (auto p = std::get_if<Character>(&m_data)) return p->code;
    wrongKind("Character");
}
Point Value::asPoint() const {
    if (auto p = std::get_if<Point>(&m_data)) return *p;
    wrongKind("Point");
}
Rectangle Value::asRectangle() const {
    if (auto p = std::get_if<Rectangle>(&m_data)) return *p;
    wrongKind("Rectangle");
}
std::shared_ptr<Bitmap> Value::asBitmap() const {
    if (auto p = std::get_if<std::shared_ptr<Bitmap>>(&m_data)) return *p;
    wrongKind("Bitmap");
}
std::shared_ptr<Font> Value::asFont() const {
    if (auto p = std::get_if<std::shared_ptr<Font>>(&m_data)) return *p;
    wrongKind("Font");
}
std::shared_ptr<Object> Value::asObject() const {
    if (auto p = std::get_if<std::shared_ptr<Object>>(&m_data)) return *p;
    wrongKind("Object");
}
Value::ListData& Value::asList() const {
    // Answers a mutable reference from a const method, because the list lives behind the shared
    // pointer rather than inside the Value.
    if (auto p = std::get_if<std::shared_ptr<ListData>>(&m_data)) return **p;
    wrongKind("Collection");
}

std::string Value::printString() const {
    switch (kind()) {
    case Kind::Absent: return "nil";
    case Kind::Boolean: return std::get<bool>(m_data) ? "true" : "false";
    case Kind::Integer: return std::to_string(std::get<std::int64_t>(m_data));
    case Kind::Text: return quoted(std::get<std::string>(m_data));
    case Kind::Name: return "#" + std::get<Symbol>(m_data).name;
    case Kind::Character: return "$" + utf8(std::get<Character>(m_data).code);
    case Kind::Point: return std::get<Point>(m_data).printString();
    case Kind::Rectangle: return std::get<Rectangle>(m_data).printString();
    case Kind::Bitmap: return "a Bitmap";
    case Kind::Font: return "a Font";
    case Kind::List: {
        const ListData& list = asList();
        // Every item is followed by a space. For example, an Array of 1, 2 and 'x' prints as (1 2
        // 'x' ).
        std::string out = list.kind == ListKind::Array ? "(" : "OrderedCollection (";
        for (const Value& item : list.items) out += item.printString() + " ";
        return out + ")";
    }
    case Kind::Object: return std::get<std::shared_ptr<Object>>(m_data)->printString();
    }
    return kindName(kind());
}

std::string Value::asString() const {
    if (auto p = std::get_if<std::string>(&m_data)) return *p;
    // A Symbol answers its bare name, without the # that printString adds.
    if (auto p = std::get_if<Symbol>(&m_data)) return p->name;
    return printString();
}

std::string Value::asQuotedString() const {
    if (auto p = std::get_if<std::string>(&m_data)) return quoted(*p);
    if (auto p = std::get_if<Symbol>(&m_data)) return quoted(p->name);
    return printString();
}

bool Value::operator==(const Value& other) const {
    // Values of different kinds are never equal, even when their printed forms match.
    if (kind() != other.kind()) return false;
    if (kind() == Kind::List) {
        const ListData& a = asList();
        const ListData& b = other.asList();
        // Compares items through Value::== in turn, recursing into nested lists. An Array and an
        // OrderedCollection with the same items are not equal.
        return a.kind == b.kind && a.items == b.items;
    }
    // For the other reference kinds the variant compares the shared pointers, and so the objects'
    // identity.
    return m_data == other.m_data;
}

bool Value::isIdenticalTo(const Value& other) const {
    // Lists are compared by pointer here too, so two separately built lists with equal items are
    // equal but not identical.
    return m_data == other.m_data;
}

}  // namespace quorvel::host
