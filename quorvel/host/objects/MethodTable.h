#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <type_traits>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "quorvel/host/objects/Arguments.h"
#include "quorvel/host/objects/Selector.h"
#include "quorvel/host/objects/Value.h"
#include "quorvel/host/objects/ValueConversion.h"

namespace quorvel::host {

class Object;

// The operations a class answers by name, declared once beside the class. A table points at
// its base class's table, so subclasses inherit every entry and may replace some.
//
// A lookup searches the table's own entries (a small array sorted by selector id), then a
// cache of what the base tables answered, filled on first use. Adding a selector anywhere
// empties every cache (it may shadow an inherited entry), so a lookup is never stale; a
// method's address stays the same while its table lives, even when the entry is replaced.
//
// Entries are written with the adapters below, which bind a member function of the class and
// convert its arguments and answer through ValueConversion:
//     {"showPercentage", MethodTable::reader(&CPGauge::showPercentage)},
//     {"showPercentage:", MethodTable::writer(&CPGauge::showPercentage)},
//     {"rows:columns:", MethodTable::operation(&CPValueSet::rowsColumns)},
//     {"in", MethodTable::action(&CP3DFrame::in)},
class MethodTable {
public:
    using Arguments = host::Arguments;
    using Method = std::function<Value(Object&, const Arguments&)>;

    explicit MethodTable(const MethodTable* base = nullptr,
                         std::initializer_list<std::pair<Selector, Method>> entries = {});
    MethodTable(const MethodTable&) = delete;
    MethodTable& operator=(const MethodTable&) = delete;

    // The method for a selector, searching the base tables; nullptr when none answers it.
    // Inline: a row object's accessor is found here, in its own table, on the grid's hot path.
    const Method* lookup(Selector selector) const {
        if (const Method* method = own(selector.id())) return method;
        return m_base ? inherited(selector) : nullptr;
    }
    void add(Selector selector, Method method);
    // Adds a method carrying a marker (a category such as the name of the library that
    // added it to a host class), readable with `markerOf`.
    void add(Selector selector, Method method, std::string marker);
    // The marker of the method for a selector in this table or its bases, or nullopt.
    std::optional<std::string> markerOf(Selector selector) const;
    // Every selector the table answers, its own and its bases', sorted by text, each once.
    std::vector<std::string> selectors() const;

    // A reader: a member function taking no argument; its answer converted to a value.
    template <typename T, typename R>
    static Method reader(R (T::*member)() const) {
        return operation(member);
    }

    // A writer: a member function taking one argument, converted from the value passed. The
    // operation answers absent whatever the member function answers.
    template <typename T, typename R, typename A>
    static Method writer(R (T::*member)(A)) {
        return [member](Object& self, const Arguments& args) -> Value {
            (static_cast<T&>(self).*member)(argument<A>(args, 0));
            return Value();
        };
    }

    // An action: a member function taking no argument and answering nothing (an action, or
    // a style name that selects the style); the operation answers absent.
    template <typename T>
    static Method action(void (T::*member)()) {
        return operation(member);
    }

    // Any member function: each argument converted from the value in its place, the answer
    // converted to a value (absent for void).
    template <typename T, typename R, typename... A>
    static Method operation(R (T::*member)(A...)) {
        return bind<T, R, A...>(member, std::index_sequence_for<A...>{});
    }
    template <typename T, typename R, typename... A>
    static Method operation(R (T::*member)(A...) const) {
        return bind<T, R, A...>(member, std::index_sequence_for<A...>{});
    }
    // The same with the member function fixed at compile time, so that the call is direct
    // (one indirect call fewer): for accessors on a hot path, such as a grid's row objects.
    // An overloaded name needs a cast to pick the overload.
    //     {"fieldAt:", MethodTable::operation<&Row::fieldAt>()},
    template <auto Member>
    static Method operation() {
        return bindFixed(Member, std::integral_constant<decltype(Member), Member>{});
    }

    // A window-message handler: a member function taking the message's two parameters, which
    // arrive as integer values.
    template <typename T, typename WordParameter, typename LongParameter>
    static Method messageHandler(Value (T::*handler)(WordParameter, LongParameter)) {
        return [handler](Object& self, const Arguments& args) -> Value {
            return (static_cast<T&>(self).*handler)(
                static_cast<WordParameter>(args.at(0).asInteger()),
                static_cast<LongParameter>(args.at(1).asInteger()));
        };
    }

private:
    // Each method lives on its own, so that its address outlives the array's growth.
    struct Entry {
        std::uint32_t id;
        std::unique_ptr<Method> method;
    };

    template <typename A>
    static decltype(auto) argument(const Arguments& args, std::size_t index) {
        return ValueConversion<std::remove_cvref_t<A>>::fromValue(args.at(index));
    }

    // The member function pointer a method holds: kept at run time, or a compile-time
    // constant that the compiler calls directly.
    template <typename P>
    static P pointerOf(P member) { return member; }
    template <typename P, P Member>
    static P pointerOf(std::integral_constant<P, Member>) { return Member; }

    template <typename T, typename R, typename... A, typename Member, std::size_t... I>
    static Method bind(Member member, std::index_sequence<I...>) {
        return [member](Object& self, const Arguments& args) -> Value {
            T& receiver = static_cast<T&>(self);
            if constexpr (std::is_void_v<R>) {
                (receiver.*pointerOf(member))(argument<A>(args, I)...);
                return Value();
            } else {
                return ValueConversion<std::remove_cvref_t<R>>::toValue(
                    (receiver.*pointerOf(member))(argument<A>(args, I)...));
            }
        };
    }
    template <typename T, typename R, typename... A, typename Member>
    static Method bindFixed(R (T::*)(A...), Member member) {
        return bind<T, R, A...>(member, std::index_sequence_for<A...>{});
    }
    template <typename T, typename R, typename... A, typename Member>
    static Method bindFixed(R (T::*)(A...) const, Member member) {
        return bind<T, R, A...>(member, std::index_sequence_for<A...>{});
    }

    Method* own(std::uint32_t id) const {
        auto it = std::lower_bound(m_entries.begin(), m_entries.end(), id,
                                   [](const Entry& e, std::uint32_t key) { return e.id < key; });
        return it != m_entries.end() && it->id == id ? it->method.get() : nullptr;
    }
    const Method* inherited(Selector selector) const;

    const MethodTable* m_base;
    std::vector<Entry> m_entries;
    std::unordered_map<std::uint32_t, std::string> m_markers;
    mutable std::unordered_map<std::uint32_t, const Method*> m_inherited;
    mutable std::uint64_t m_inheritedGeneration = 0;
};

}  // namespace quorvel::host
