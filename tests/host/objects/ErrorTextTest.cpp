#include <gtest/gtest.h>

#include <string>

#include "quorvel/host/objects/ErrorText.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/objects/Object.h"
#include "quorvel/host/objects/Value.h"

using namespace quorvel::host;

namespace {

// True when the text is well-formed UTF-8 (no stray, short, overlong or surrogate sequence).
bool isValidUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                   : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            if ((byte & 0xC0) != 0x80) return false;
            code = (code << 6) | (byte & 0x3F);
        }
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

}  // namespace

// A bad value is quoted in an error by a short, valid beginning of its printed form.
TEST(ErrorText, QuotesAShortValidBeginningOfTheValue) {
    struct Case {
        const char* name;
        Value value;
        std::string expected;   // empty: only the limits are checked
    };
    const Case cases[] = {
        {"short text", Value("abc"), "'abc'"},
        {"integer", Value(42), "42"},
        {"long text", Value(std::string(20000, 'x')), ""},
        {"invalid bytes", Value(std::string("ab\xFF\xC3") + "d"), ""},
        {"long list", Value::array(std::vector<Value>(5000, Value("item"))), ""},
        {"many two-byte letters", Value(std::string(6000, '\xC3') + std::string(6000, '\xA9')), ""},
    };
    for (const Case& c : cases) {
        const std::string quoted = ErrorText::quote(c.value);
        EXPECT_TRUE(isValidUtf8(quoted)) << c.name;
        EXPECT_LE(quoted.size(), 4 * ErrorText::QuotedLength + 8) << c.name;
        if (!c.expected.empty()) {
            EXPECT_EQ(quoted, c.expected) << c.name;
        }
    }
    const std::string cut = ErrorText::quote(Value(std::string(20000, 'x')));
    EXPECT_EQ(cut.rfind("'x", 0), 0u);
    EXPECT_NE(cut.find("..."), std::string::npos);   // the cut is shown
}

// A wrong kind of value says which kind was expected and quotes the value briefly.
TEST(ErrorText, WrongKindQuotesTheValueBriefly) {
    try {
        Value(std::string(20000, 'y') + "\xFF").asInteger();
        FAIL();
    } catch (const HostError& e) {
        const std::string text = e.what();
        EXPECT_EQ(text.rfind("Expected an Integer, got 'yyy", 0), 0u) << text.substr(0, 80);
        EXPECT_LT(text.size(), 200u);
        EXPECT_TRUE(isValidUtf8(text));
    }
}

// An operation performed by name that fails names itself and the receiver's class; an error
// raised deeper, already naming its operation, passes unchanged.
TEST(ErrorText, FailedOperationNamesItselfAndTheClass) {
    auto row = std::make_shared<DynamicObject>("Employee");
    row->define("raise:", [](Object&, const MethodTable::Arguments& args) {
        return Value(args.at(0).asInt() + 1);
    });
    auto table = std::make_shared<DynamicObject>("Table");
    table->define("raiseAll:", [row](Object&, const MethodTable::Arguments& args) {
        return row->perform("raise:", args);
    });
    for (Object* receiver : {static_cast<Object*>(row.get()), static_cast<Object*>(table.get())}) {
        const std::string selector = receiver == row.get() ? "raise:" : "raiseAll:";
        try {
            receiver->perform(selector, {Value(std::string(20000, 'z'))});
            FAIL();
        } catch (const HostError& e) {
            const std::string text = e.what();
            EXPECT_EQ(text.rfind("raise: on an Employee: Expected an Integer, got 'zz", 0), 0u)
                << text.substr(0, 80);
            EXPECT_LT(text.size(), 200u);
            EXPECT_TRUE(e.namesOperation());
        }
    }
    try {
        row->perform("age");
        FAIL();
    } catch (const HostError& e) {
        EXPECT_STREQ(e.what(), "doesNotUnderstand: #age");
    }
}
