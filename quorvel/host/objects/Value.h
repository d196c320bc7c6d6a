#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "quorvel/host/objects/Point.h"
#include "quorvel/host/objects/Rectangle.h"

namespace quorvel::host {

class Object;
class Bitmap;
class Font;

// A name (the host's symbol), written #name in source text.
struct Symbol {
    std::string name;
    bool operator==(const Symbol&) const = default;
};

// One character, written $a in source text.
struct Character {
    char32_t code = 0;
    bool operator==(const Character&) const = default;
};

// A dynamic value of the host: what events answer, what `perform` takes and answers, what
// the property store and the global registry hold. Absent is a real state ("nil").
// Lists, bitmaps, fonts and objects are references: copies of the Value share them, so
// identity (`isIdenticalTo`) differs from equality (`==`) for them.
class Value {
public:
    enum class Kind { Absent, Boolean, Integer, Text, Name, Character, Point, Rectangle,
                      Bitmap, Font, List, Object };
    // Fixed array (#( ... )) or growable ordered collection.
    enum class ListKind { Array, OrderedCollection };
    struct ListData {
        ListKind kind = ListKind::Array;
        std::vector<Value> items;
    };

    Value() = default;
    Value(std::nullptr_t) {}
    // Exactly bool: a pointer, which would otherwise convert to bool, is no value.
    template <typename B, typename = std::enable_if_t<std::is_same_v<B, bool>>>
    Value(B b) : m_data(b) {}
    Value(int i) : m_data(static_cast<std::int64_t>(i)) {}
    Value(long i) : m_data(static_cast<std::int64_t>(i)) {}
    Value(long long i) : m_data(static_cast<std::int64_t>(i)) {}
    Value(const char* text) : m_data(std::string(text)) {}
    Value(std::string text) : m_data(std::move(text)) {}
    Value(Symbol s) : m_data(std::move(s)) {}
    Value(Character c) : m_data(c) {}
    Value(Point p) : m_data(p) {}
    Value(Rectangle r) : m_data(r) {}
    Value(std::shared_ptr<Bitmap> b);
    Value(std::shared_ptr<Font> f);
    Value(std::shared_ptr<Object> o);
    template <typename T, typename = std::enable_if_t<std::is_base_of_v<Object, T> &&
                                                      !std::is_same_v<T, Object>>>
    Value(std::shared_ptr<T> o) : Value(std::static_pointer_cast<Object>(std::move(o))) {}

    static Value name(std::string n) { return Value(Symbol{std::move(n)}); }
    static Value character(char32_t c) { return Value(Character{c}); }
    static Value array(std::vector<Value> items);
    static Value orderedCollection(std::vector<Value> items = {});

    Kind kind() const;
    bool isAbsent() const { return kind() == Kind::Absent; }
    bool isPresent() const { return !isAbsent(); }
    // A flag counts as set only when it is exactly true.
    bool isTrue() const;
    bool isInteger() const { return kind() == Kind::Integer; }
    bool isText() const { return kind() == Kind::Text; }
    bool isName() const { return kind() == Kind::Name; }
    bool isList() const { return kind() == Kind::List; }
    bool isBitmap() const { return kind() == Kind::Bitmap; }
    bool isObject() const { return kind() == Kind::Object; }

    // Readers; each throws HostError naming the expected kind when the value is another.
    bool asBoolean() const;
    std::int64_t asInteger() const;
    int asInt() const;
    const std::string& asText() const;
    const std::string& asName() const;
    char32_t asCharacter() const;
    Point asPoint() const;
    Rectangle asRectangle() const;
    std::shared_ptr<Bitmap> asBitmap() const;
    std::shared_ptr<Font> asFont() const;
    std::shared_ptr<Object> asObject() const;
    ListData& asList() const;
    ListKind listKind() const { return asList().kind; }
    const std::vector<Value>& items() const { return asList().items; }

    // The host's printed form: 42, true, nil, 'text', #name, $a, 3 @ 4, (1 2 'x' ), an Object.
    std::string printString() const;
    // Text as it stands; everything else its printed form.
    std::string asString() const;
    // Source-text form of a text: in single quotes with inner quotes doubled ('it''s').
    // Other values answer their printed form.
    std::string asQuotedString() const;

    // Value equality: same kind and equal contents (lists element by element; references by
    // identity of the referenced object, except lists).
    bool operator==(const Value& other) const;
    // Identity: the same reference for reference kinds, equality for the immediate kinds.
    bool isIdenticalTo(const Value& other) const;

private:
    using Data = std::variant<std::monostate, bool, std::int64_t, std::string, Symbol, Character,
                              Point, Rectangle, std::shared_ptr<Bitmap>, std::shared_ptr<Font>,
                              std::shared_ptr<ListData>, std::shared_ptr<Object>>;
    [[noreturn]] void wrongKind(const char* expected) const;
    Data m_data;
};

// Quotes a text for source text: 'it''s'.
std::string quoted(const std::string& text);

}  // namespace quorvel::host
