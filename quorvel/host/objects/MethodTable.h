#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "quorvel/host/objects/Value.h"

namespace quorvel::host {

class Object;

// The operations a class answers by name, declared once beside the class. A table points at
// its base class's table, so subclasses inherit every entry and may replace some.
class MethodTable {
public:
    using Arguments = std::vector<Value>;
    using Method = std::function<Value(Object&, const Arguments&)>;

    explicit MethodTable(const MethodTable* base = nullptr,
                         std::initializer_list<std::pair<std::string, Method>> entries = {});

    // The method for a selector, searching the base tables; nullptr when none answers it.
    const Method* find(std::string_view selector) const;
    void add(std::string selector, Method method);
    // Adds a method carrying a marker (a category such as the name of the library that
    // added it to a host class), readable with `markerOf`.
    void add(std::string selector, Method method, std::string marker);
    // The marker of the method for a selector in this table or its bases, or nullopt.
    std::optional<std::string> markerOf(std::string_view selector) const;
    // Every selector the table answers, its own and its bases', sorted, each once.
    std::vector<std::string> selectors() const;

    // Builds a method from a member function of T that takes no argument (a reader).
    template <typename T, typename R>
    static Method reader(R (T::*member)() const) {
        return [member](Object& self, const Arguments&) -> Value {
            return Value((static_cast<T&>(self).*member)());
        };
    }

    // Builds a method from a member function of T that takes no argument and answers nothing
    // (an action, or a style name that selects the style); the method answers absent.
    template <typename T>
    static Method action(void (T::*member)()) {
        return [member](Object& self, const Arguments&) -> Value {
            (static_cast<T&>(self).*member)();
            return Value();
        };
    }

    // Builds a window-message handler entry from a member function of T taking the message's
    // two parameters, which arrive as integer values.
    template <typename T, typename WordParameter, typename LongParameter>
    static Method messageHandler(Value (T::*handler)(WordParameter, LongParameter)) {
        return [handler](Object& self, const Arguments& args) -> Value {
            return (static_cast<T&>(self).*handler)(
                static_cast<WordParameter>(args.at(0).asInteger()),
                static_cast<LongParameter>(args.at(1).asInteger()));
        };
    }

private:
    const MethodTable* m_base;
    std::map<std::string, Method, std::less<>> m_methods;
    std::map<std::string, std::string, std::less<>> m_markers;
};

}  // namespace quorvel::host
