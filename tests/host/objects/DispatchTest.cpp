/*
 * Tests of calling operations by name. Each class keeps its operations in a static MethodTable
 * whose parent is the base class's table. Object::perform looks a Selector up starting from the
 * table that the virtual methods() returns, then converts arguments and answers through the
 * reader, writer, operation and action adapters. Account and SavingsAccount form a two-level chain
 * above Object. The tests cover selector equality, inheritance and replacement, tables extended at
 * run time, argument conversion and its error text, performIfUnderstood, DynamicObject's per-row
 * tables, EventTable firing order, and which C++ types construct a Value.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <type_traits>

#include "quorvel/host/objects/EventTable.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/objects/Object.h"
#include "quorvel/host/objects/Selector.h"
#include "quorvel/host/objects/Value.h"

using namespace quorvel::host;

namespace {

// A row class of an application with a table of its own, written with the adapters.
class Account : public Object {
public:
    // This name appears in printString ("a SavingsAccount" for the subclass) and in adapter errors
    // such as "balance: on an Account: ...".
    std::string className() const override { return "Account"; }
    static MethodTable& classMethods() {
        // The function-local static is built on the first call. Its parent is Object's table, so a
        // selector missing here, such as className or printString, is looked up there. A selector
        // takes one argument per colon: "moveBy:to:" takes two, which is why one argument gives
        // "Missing argument 2". The writer and action adapters answer an absent Value, and the
        // reader and operation adapters answer the method's result.
        static MethodTable table(&Object::classMethods(), {
            {"balance", MethodTable::reader(&Account::balance)},
            {"balance:", MethodTable::writer(&Account::balance)},
            {"frozen:", MethodTable::writer(&Account::frozen)},
            {"owner:", MethodTable::writer(&Account::owner)},
            {"branch:", MethodTable::writer(&Account::branch)},
            {"moveBy:to:", MethodTable::operation(&Account::moveByTo)},
            {"describe", MethodTable::reader(&Account::describe)},
            {"close", MethodTable::action(&Account::close)},
        });
        // Answers a mutable reference so entries can be added after construction; the "audit" test
        // relies on this, and subclasses see the additions through their parent pointer.
        return table;
    }

    // The getter and the setter share a name; only the table keys "balance" and "balance:" tell
    // them apart for perform.
    long long balance() const { return m_balance; }
    void balance(long long amount) { m_balance = amount; }
    void frozen(bool on) { m_frozen = on; }
    // The parameter is optional so that a nil argument clears the owner instead of raising a
    // wrong-kind error.
    void owner(std::optional<std::string> name) { m_owner = std::move(name); }
    void branch(Point place) { m_branch = place; }
    // Adds the amount and answers the new branch, because the assignment expression yields
    // m_branch. For example, a balance of 120 moved by -20 to 2 @ 3 answers 2 @ 3 and leaves 100.
    Point moveByTo(int amount, Point place) {
        m_balance += amount;
        return m_branch = place;
    }
    std::string describe() const { return "account"; }
    void close() { m_closed = true; }

    // The fields are public so the tests can check directly what a perform changed.
    long long m_balance = 0;
    bool m_frozen = false;
    // The field starts non-empty so that clearing it through "owner:" with nil can be observed as
    // std::nullopt.
    std::optional<std::string> m_owner = "nobody";
    Point m_branch;
    bool m_closed = false;

protected:
    // perform goes through this virtual hook, so lookup starts from the dynamic class's table even
    // when the call is made through an Object pointer.
    const MethodTable& methods() const override { return classMethods(); }
};

// A subclass that replaces one operation and adds one.
class SavingsAccount : public Account {
public:
    std::string className() const override { return "SavingsAccount"; }
    static MethodTable& classMethods() {
        // The parent is Account's table, so "balance" resolves to Account's very entry, while the
        // "describe" entry here shadows Account's entry.
        static MethodTable table(&Account::classMethods(), {
            {"describe", MethodTable::reader(&SavingsAccount::describe)},
            {"rate", MethodTable::reader(&SavingsAccount::rate)},
        });
        return table;
    }
    // This hides Account::describe rather than overriding it. Callers by name still reach it,
    // because the SavingsAccount table binds "describe" to this method.
    std::string describe() const { return "savings"; }
    int rate() const { return 3; }

protected:
    const MethodTable& methods() const override { return classMethods(); }
};

// Answers the what() text of a HostError raised by perform, or an empty string when perform
// succeeds, so a table of cases can compare error text. Exceptions of other types pass through.
std::string errorOf(Object& object, Selector selector, Arguments arguments) {
    try {
        object.perform(selector, arguments);
    } catch (const HostError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(Selector, TheSameTextIsTheSameSelectorAndOthersDiffer) {
    const Selector value("value");
    EXPECT_EQ(value, Selector(std::string("value")));
    // substr(0, 5) of "value:" is "value" and is not NUL-terminated, so the Selector must take the
    // view's length and still match the selector built from the C string.
    EXPECT_EQ(value.id(), Selector(std::string_view("value:").substr(0, 5)).id());
    EXPECT_NE(value, Selector("value:"));
    EXPECT_NE(value, Selector("Value"));
    EXPECT_NE(Selector(""), value);
    EXPECT_EQ(Selector("cellAt:put:").text(), "cellAt:put:");
    const Selector fresh("aSelectorMadeJustNow");
    // Even a selector created on the spot gets an id below count().
    EXPECT_LT(fresh.id(), Selector::count());
}

TEST(Dispatch, SubclassesInheritOperationsAndReplaceSome) {
    Account account;
    SavingsAccount savings;
    // The receivers are held as Object pointers so that dispatch through the base type is tested.
    struct Case { Object* receiver; const char* selector; Value answer; };
    const Case cases[] = {
        {&account, "describe", Value("account")},
        {&savings, "describe", Value("savings")},
        {&savings, "balance", Value(0)},
        {&savings, "rate", Value(3)},
        {&savings, "className", Value("SavingsAccount")},
        {&savings, "printString", Value("a SavingsAccount")},
    };
    // The selector text converts to a Selector, and answers are compared as Values. The last two
    // cases reach Object's table through two parents.
    for (const Case& c : cases) EXPECT_EQ(c.receiver->perform(c.selector), c.answer) << c.selector;
    // Lookup runs only upward from the receiver's class, so a selector added by a subclass is
    // unknown to the base.
    EXPECT_FALSE(account.respondsTo("rate"));
    // An inherited operation is the base's own method, not a copy.
    EXPECT_EQ(savings.lookup("balance"), account.lookup("balance"));
    // The entries differ because SavingsAccount's table replaces "describe".
    EXPECT_NE(savings.lookup("describe"), account.lookup("describe"));
}

// The receiver has already performed a lookup before "audit" is added to Account's table, and it
// still finds the new entry. A later addition to SavingsAccount's table then shadows it, while a
// fresh Account keeps the base answer. These additions change static tables, which remain changed
// for the rest of the process.
TEST(Dispatch, AddingToATableIsSeenBySubclassesThatAlreadyLookedUp) {
    SavingsAccount savings;
    EXPECT_FALSE(savings.respondsTo("audit"));
    EXPECT_EQ(savings.perform("describe"), Value("savings"));
    // The lambda has the raw method shape that the adapters produce: the receiver and the argument
    // list in, a Value out.
    Account::classMethods().add("audit", [](Object&, const Arguments&) { return Value("base"); });
    EXPECT_EQ(savings.perform("audit"), Value("base"));
    SavingsAccount::classMethods().add("audit", [](Object&, const Arguments&) {
        return Value("savings");
    });
    EXPECT_EQ(savings.perform("audit"), Value("savings"));
    EXPECT_EQ(Account().perform("audit"), Value("base"));
}

TEST(Dispatch, AdaptersConvertArgumentsAndAnswers) {
    Account account;
    // A writer answers absent, and the stored value is read back through the reader.
    EXPECT_TRUE(account.perform("balance:", {Value(120)}).isAbsent());
    EXPECT_EQ(account.perform("balance"), Value(120));
    EXPECT_EQ(account.perform("moveBy:to:", {Value(-20), Value(Point(2, 3))}), Value(Point(2, 3)));
    EXPECT_EQ(account.m_balance, 100);
    account.perform("owner:", {Value("Ada")});
    EXPECT_EQ(account.m_owner, "Ada");
    // A nil Value maps to an empty optional.
    account.perform("owner:", {Value()});
    EXPECT_EQ(account.m_owner, std::nullopt);
    account.perform("close");
    EXPECT_TRUE(account.m_closed);
    // A flag is set by exactly true and by nothing else.
    for (const Value& flag : {Value(true), Value(1), Value("true"), Value()}) {
        account.perform("frozen:", {flag});
        // Each flag is compared with its own isTrue(), so only Value(true) sets the field; 1,
        // "true" and nil clear it without raising.
        EXPECT_EQ(account.m_frozen, flag.isTrue()) << flag.printString();
    }
}

// A value of the wrong kind is named with the operation and the class it was for; a missing
// argument or an unknown selector is reported as it is.
TEST(Dispatch, WrongArgumentsRaiseTheReadersErrors) {
    // The conversion failures carry the selector and the class. Arity and lookup failures carry
    // only their own message.
    Account account;
    struct Case { const char* selector; std::vector<Value> arguments; const char* error; };
    const Case cases[] = {
        {"balance:", {Value("x")}, "balance: on an Account: Expected an Integer, got 'x'"},
        {"branch:", {Value(3)}, "branch: on an Account: Expected a Point, got 3"},
        {"moveBy:to:", {Value(1), Value()}, "moveBy:to: on an Account: Expected a Point, got nil"},
        {"balance:", {}, "Missing argument 1"},
        {"moveBy:to:", {Value(1)}, "Missing argument 2"},
        {"age", {}, "doesNotUnderstand: #age"},
    };
    // In the cases below, the integer conversion is never completed before a later argument fails.
    for (const Case& c : cases) EXPECT_EQ(errorOf(account, c.selector, c.arguments), c.error);
    // moveBy:to: with 1 and nil would have left the balance at 1 if the integer had been applied
    // before the Point was converted.
    EXPECT_EQ(account.m_balance, 0);  // nothing ran half-way
}

TEST(Dispatch, PerformIfUnderstoodLooksUpOnce) {
    Account account;
    EXPECT_EQ(account.performIfUnderstood("describe"), Value("account"));
    // An unknown selector yields std::nullopt instead of raising doesNotUnderstand.
    EXPECT_EQ(account.performIfUnderstood("nothing"), std::nullopt);
    // An operation that answers absent is still an answer.
    EXPECT_EQ(account.performIfUnderstood("close"), Value());
}

TEST(Dispatch, DynamicObjectsDefineOperationsOneByOne) {
    DynamicObject row("Person");
    // answer() installs an entry that answers a constant and returns the row, which allows the
    // chained define().
    row.answer("name", Value("Ada")).define("name:", [](Object& self, const Arguments& args) {
        // The cast holds because "name:" lives only in this row's table, so self here is the row.
        // Re-answering "name" replaces the constant.
        static_cast<DynamicObject&>(self).answer("name", args.at(0));
        return Value();
    });
    row.perform("name:", {Value("Grace")});
    EXPECT_EQ(row.perform("name"), Value("Grace"));
    EXPECT_FALSE(DynamicObject("Person").respondsTo("name"));  // each row its own table
}

// The inner handler is registered while the first fire runs, and that fire does not call it. On
// the second fire, the first handler runs again and adds yet another late handler, but only the
// first late handler runs, which makes late equal 1. remove() then drops every handler for the
// event.
TEST(EventTable, HandlersAddedWhileAnEventRunsWaitForTheNextOne) {
    EventTable events;
    int late = 0;
    events.when("valueChanged", [&] {
        events.when("valueChanged", [&late] { ++late; });
    });
    events.fire("valueChanged");
    EXPECT_EQ(late, 0);
    events.fire("valueChanged");
    EXPECT_EQ(late, 1);
    events.remove("valueChanged");
    EXPECT_FALSE(events.handles("valueChanged"));
}

TEST(Value, OnlyABoolMakesABoolean) {
    // A pointer converts to bool in C++. These checks pin down that no object pointer, void
    // pointer or function pointer silently becomes a Boolean Value.
    static_assert(std::is_constructible_v<Value, bool>);
    static_assert(!std::is_constructible_v<Value, int*>);
    static_assert(!std::is_constructible_v<Value, const Object*>);
    static_assert(!std::is_convertible_v<void*, Value>);
    static_assert(!std::is_convertible_v<Value (*)(), Value>);
    EXPECT_EQ(Value(true).kind(), Value::Kind::Boolean);
    EXPECT_EQ(Value(1).kind(), Value::Kind::Integer);
    EXPECT_EQ(Value("x").kind(), Value::Kind::Text);
}
