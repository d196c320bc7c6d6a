/*
 * Tests of Value's printed forms, equality versus identity, truth and wrong-kind reads, followed
 * by the objects built on Value. These cover DynamicObject operations and printed names, Registry
 * globals and class factories, the process-wide ColorConstants pool, and the answer of an
 * EventTable.
 */
#include <gtest/gtest.h>

#include "quorvel/host/objects/ColorConstants.h"
#include "quorvel/host/objects/EventTable.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/objects/Object.h"
#include "quorvel/host/objects/Registry.h"
#include "quorvel/host/objects/Value.h"

using namespace quorvel::host;

// printString quotes text with doubled inner quotes, prefixes a name with # and a character with
// $, and prints a list with each element followed by a space. asQuotedString differs only for
// names, which it gives as quoted text without the #. asString gives the bare text.
TEST(Value, PrintedAndQuotedForms) {
    struct Case { Value value; const char* printed; const char* quotedForm; };
    const Case cases[] = {
        {Value(), "nil", "nil"},
        {Value(true), "true", "true"},
        {Value(-42), "-42", "-42"},
        {Value("it's"), "'it''s'", "'it''s'"},
        {Value::name("valueChanged"), "#valueChanged", "'valueChanged'"},
        {Value::character(U'a'), "$a", "$a"},
        {Value(Point(3, 4)), "3 @ 4", "3 @ 4"},
        {Value::array({Value("Mo"), Value(1)}), "('Mo' 1 )", "('Mo' 1 )"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.printString(), c.printed);
        EXPECT_EQ(c.value.asQuotedString(), c.quotedForm);
    }
    EXPECT_EQ(Value("plain").asString(), "plain");
}

// Equality compares contents, while identity holds only for copies of one Value. Here c shares a's
// list and b is a separate list with the same contents. The kind of list is part of equality, nil
// equals a null pointer, and object Values are equal only when they hold the same object.
TEST(Value, EqualityAndIdentity) {
    Value a = Value::array({Value(1), Value("x")});
    Value b = Value::array({Value(1), Value("x")});
    Value c = a;
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a.isIdenticalTo(b));
    EXPECT_TRUE(a.isIdenticalTo(c));
    EXPECT_NE(a, Value::orderedCollection({Value(1), Value("x")}));  // kind of list matters
    EXPECT_NE(Value(1), Value("1"));
    EXPECT_EQ(Value(), Value(nullptr));
    auto o = std::make_shared<DynamicObject>();
    EXPECT_EQ(Value(o), Value(o));
    EXPECT_NE(Value(o), Value(std::make_shared<DynamicObject>()));
    EXPECT_TRUE(Value(std::shared_ptr<Object>()).isAbsent());
}

// Truth is strict: only a Boolean true counts, never a non-zero integer or nil.
TEST(Value, OnlyExactlyTrueIsTrue) {
    EXPECT_TRUE(Value(true).isTrue());
    EXPECT_FALSE(Value(false).isTrue());
    EXPECT_FALSE(Value(1).isTrue());
    EXPECT_FALSE(Value().isTrue());
}

// Reading a Value as the wrong kind raises a HostError rather than converting.
TEST(Value, ReadingTheWrongKindRaises) {
    EXPECT_THROW(Value("x").asInteger(), HostError);
    EXPECT_THROW(Value().asText(), HostError);
    EXPECT_EQ(Value(7).asInt(), 7);
}

// The printed name takes "an" before Employee and "a" before Window. printString is found through
// the inherited table.
TEST(Object, NamedOperationsAndPrintedForm) {
    auto row = std::make_shared<DynamicObject>("Employee");
    row->answer("name", Value("Ada"));
    row->define("raise:", [](Object&, const MethodTable::Arguments& args) {
        return Value(args.at(0).asInt() + 1);
    });
    EXPECT_TRUE(row->respondsTo("name"));
    EXPECT_TRUE(row->respondsTo("printString"));  // inherited from Object
    EXPECT_FALSE(row->respondsTo("age"));
    EXPECT_EQ(row->perform("name"), Value("Ada"));
    EXPECT_EQ(row->perform("raise:", {Value(41)}), Value(42));
    EXPECT_EQ(row->perform("printString"), Value("an Employee"));
    EXPECT_EQ(DynamicObject("Window").printString(), "a Window");
    try {
        row->perform("age");
        FAIL();
    } catch (const HostError& e) {
        EXPECT_STREQ(e.what(), "doesNotUnderstand: #age");
    }
}

// A missing global answers an absent Value, and an unregistered class answers nullptr, so neither
// raises an error. registerClass stores a factory, and each newInstanceOf calls it again.
TEST(Registry, GlobalsAndClassesByName) {
    Registry registry;
    EXPECT_TRUE(registry.at("Missing").isAbsent());
    registry.atPut("QuorvelVersion", Value("1"));
    EXPECT_EQ(registry.at("QuorvelVersion"), Value("1"));
    EXPECT_EQ(registry.newInstanceOf("DXEditor"), nullptr);
    registry.registerClass("DXEditor", [] { return std::make_shared<DynamicObject>("DXEditor"); });
    auto first = registry.newInstanceOf("DXEditor");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->className(), "DXEditor");
    EXPECT_NE(first, registry.newInstanceOf("DXEditor"));  // a new instance each time
}

// pool() is shared by the whole process, so the added "ClrTest" entry is reset away before the
// test ends. A color with no name answers an empty optional, while at() on an unknown name raises,
// unlike Registry::at.
TEST(ColorConstants, NamesValuesAndReverseLookup) {
    ColorConstants& pool = ColorConstants::pool();
    EXPECT_EQ(pool.at("ClrPalegray"), rgb(192, 192, 192));
    EXPECT_EQ(pool.keyAtValue(rgb(128, 128, 128)), "ClrDarkgray");
    EXPECT_FALSE(pool.keyAtValue(rgb(1, 2, 3)).has_value());
    EXPECT_THROW(pool.at("ClrNothing"), HostError);
    pool.atPut("ClrTest", -1);
    EXPECT_EQ(pool.at("ClrTest"), -1);
    pool.reset();
    EXPECT_FALSE(pool.includesKey("ClrTest"));
}

// With no handlers, fire answers absent. With several handlers, all of them run and the answer is
// the last handler's: the counting handler runs once, and the later handler's false is returned.
TEST(EventTable, AnswersTheLastHandlersAnswer) {
    EventTable events;
    EXPECT_TRUE(events.fire("commitSelection").isAbsent());
    int calls = 0;
    events.when("commitSelection", [&calls] { ++calls; });
    // The explicit Handler form takes the event's arguments and answers a Value, unlike the
    // nullary lambda above.
    events.when("commitSelection", EventTable::Handler([](const std::vector<Value>&) {
        return Value(false);
    }));
    EXPECT_EQ(events.fire("commitSelection"), Value(false));
    EXPECT_EQ(calls, 1);
}
