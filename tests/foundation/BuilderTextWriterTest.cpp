/*
 * Checks the text BuilderTextWriter produces, by writing into an ostringstream and comparing the
 * whole stream with the expected text. Each message is preceded by a semicolon, a line break and
 * the writer's indent. Literals are written with apostrophes doubled inside quotes. Colours and
 * bitmaps are written only when they can be named. Collections are written as an OrderedCollection
 * built over several lines.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "quorvel/foundation/BuilderTextWriter.h"
#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/graphics/BitmapDictionary.h"
#include "quorvel/host/objects/ColorConstants.h"

using namespace quorvel;
using namespace quorvel::host;

// Even the first message starts with a semicolon, so the text always continues whatever came
// before it; the apostrophe in it's is doubled inside the quotes, as 'it''s'.
TEST(BuilderTextWriter, EachMessageStartsWithSemicolonLineBreakAndIndent) {
    std::ostringstream s;
    BuilderTextWriter writer(s, "    ");
    writer.message("min: " + BuilderTextWriter::literal(5LL));
    writer.message("showPercentage: " + BuilderTextWriter::literal(false));
    writer.message("separator: " + BuilderTextWriter::quotedText("it's"));
    writer.message("format: " + BuilderTextWriter::symbol("dmy"));
    writer.message("contents: " + BuilderTextWriter::literalArray({Value("Mo"), Value("it's")}));
    EXPECT_EQ(s.str(),
              ";\n    min: 5;\n    showPercentage: false;\n    separator: 'it''s';\n"
              "    format: #dmy;\n    contents: #( 'Mo' 'it''s' )");
}

TEST(BuilderTextWriter, ColoursAndBitmapsAreWrittenByNameOrNotAtAll) {
    std::ostringstream s;
    BuilderTextWriter writer(s, "  ");
    EXPECT_TRUE(writer.colorMessage("headerColor: ", ClrDarkgray));
    // rgb(1, 2, 3) is expected to have no colour-constant name, so nothing is written and the call
    // answers false.
    EXPECT_FALSE(writer.colorMessage("headerColor: ", rgb(1, 2, 3)));
    auto named = Bitmap::screenExtent({2, 2});
    auto unnamed = Bitmap::screenExtent({2, 2});
    BitmapDictionary::global()->atPut("writerTestPicture", named);
    // Only the bitmap held in the dictionary is written, by its name. A second bitmap of the same
    // extent is a different object, so it is not written, and neither is null.
    EXPECT_TRUE(writer.bitmapMessage("bitmap: ", named));
    EXPECT_FALSE(writer.bitmapMessage("bitmap: ", unnamed));
    EXPECT_FALSE(writer.bitmapMessage("bitmap: ", nullptr));
    // Puts null back under the test's name once the checks are done, since the global dictionary
    // outlives this test.
    BitmapDictionary::global()->atPut("writerTestPicture", nullptr);
    EXPECT_EQ(s.str(), ";\n  headerColor: (ColorConstants at: 'ClrDarkgray');\n"
                       "  bitmap: (CPBitmapDict at: 'writerTestPicture')");
}

TEST(BuilderTextWriter, CollectionSpansSeveralLines) {
    std::ostringstream s;
    BuilderTextWriter writer(s, "    ");
    // Each element is a callback that writes itself at an indent the writer hands it. The expected
    // text shows that indent as twelve spaces, two levels below the writer's four.
    auto element = [](const std::string& text) {
        return [text](std::ostream& out, const std::string& indent) { out << indent << text; };
    };
    writer.collection("fields: ", "addLast: ", {element("CPCLBField new"), element("CPCLBField new")});
    EXPECT_EQ(s.str(),
              ";\n"
              "    fields: (\n"
              "        OrderedCollection new\n"
              "        addLast: (\n"
              "            CPCLBField new\n"
              "        );\n"
              "        addLast: (\n"
              "            CPCLBField new\n"
              "        );\n"
              "        yourself\n"
              "    )");
}

TEST(BuilderTextWriter, CollectionOfSingleValuesHasOneLinePerElement) {
    struct Case { std::vector<std::string> names; std::string text; };
    const Case cases[] = {
        {{"Jan", "Feb"},
         ";\n"
         "    rowHeaders: (\n"
         "        OrderedCollection new\n"
         "            add: 'Jan';\n"
         "            add: 'Feb';\n"
         "            yourself\n"
         "    )"},
        {{},
         ";\n"
         "    rowHeaders: (\n"
         "        OrderedCollection new\n"
         "            yourself\n"
         "    )"},
    };
    // The empty case checks that no add: line is written, while the collection is still built and
    // answered by yourself.
    for (const Case& c : cases) {
        std::ostringstream s;
        std::vector<std::string> literals;
        for (const std::string& name : c.names) literals.push_back(BuilderTextWriter::quotedText(name));
        BuilderTextWriter(s, "    ").literalCollection("rowHeaders: ", "add: ", literals);
        EXPECT_EQ(s.str(), c.text) << c.names.size() << " names";
    }
}
