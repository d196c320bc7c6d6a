#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "quorvel/host/objects/Value.h"

namespace quorvel::host {

// How a C++ type crosses named dispatch: `fromValue` reads an argument, `toValue` makes an
// answer. The method table's adapters use it, so a class binds its member functions to named
// operations without writing the conversions by hand.
//
// Arguments read strictly where a wrong kind is a mistake: an integer, a point or a rectangle
// of another kind raises the Value reader's HostError ("Expected a Integer, got 'x'"). They
// read leniently where the panes always have: a flag is set only by exactly true, a text
// takes any value's string form, a picture that is not a bitmap is none, and an optional
// takes absent as "not set".
template <typename T, typename Enable = void>
struct ValueConversion {
    static T fromValue(const Value& v) = delete;
    static Value toValue(const T& v) { return Value(v); }
};

template <>
struct ValueConversion<Value> {
    static const Value& fromValue(const Value& v) { return v; }
    static const Value& toValue(const Value& v) { return v; }
};

template <>
struct ValueConversion<bool> {
    static bool fromValue(const Value& v) { return v.isTrue(); }
    static Value toValue(bool b) { return Value(b); }
};

// Every integer type but bool: read as the host's 64-bit integer and narrowed as `asInt`
// narrows; answered as an integer value.
template <typename T>
struct ValueConversion<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static T fromValue(const Value& v) { return static_cast<T>(v.asInteger()); }
    static Value toValue(T i) { return Value(static_cast<long long>(i)); }
};

template <>
struct ValueConversion<std::string> {
    static std::string fromValue(const Value& v) { return v.asString(); }
    static Value toValue(const std::string& text) { return Value(text); }
};

template <>
struct ValueConversion<Point> {
    static Point fromValue(const Value& v) { return v.asPoint(); }
    static Value toValue(Point p) { return Value(p); }
};

template <>
struct ValueConversion<Rectangle> {
    static Rectangle fromValue(const Value& v) { return v.asRectangle(); }
    static Value toValue(const Rectangle& r) { return Value(r); }
};

template <>
struct ValueConversion<std::shared_ptr<Bitmap>> {
    static std::shared_ptr<Bitmap> fromValue(const Value& v) {
        return v.isBitmap() ? v.asBitmap() : nullptr;
    }
    static Value toValue(std::shared_ptr<Bitmap> b) { return Value(std::move(b)); }
};

template <typename T>
struct ValueConversion<std::optional<T>> {
    static std::optional<T> fromValue(const Value& v) {
        if (v.isAbsent()) return std::nullopt;
        return ValueConversion<T>::fromValue(v);
    }
    static Value toValue(const std::optional<T>& v) {
        return v ? Value(ValueConversion<T>::toValue(*v)) : Value();
    }
};

}  // namespace quorvel::host
