/*
 * Tests DocumentExamples on a temporary source root written in SetUp, and separately on the
 * project's own tutorial and README. The table of cases runs each document through `problems` with
 * its strictness. Each case expects either no problem or exactly one problem that contains every
 * listed fragment.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DocumentExamples.h"

namespace tutorial {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened yields empty text, which the project test then refuses with
// ASSERT_FALSE.
std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A source root with two small examples: a C++ file with a snippet inside a function (and
// another snippet's markers within it) and a CMake file with a snippet of its own.
class DocumentExamplesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Removing the directory first clears any files left when an earlier run did not reach
        // TearDown.
        m_root = fs::path(::testing::TempDir()) / "document-examples";
        fs::remove_all(m_root);
        fs::create_directories(m_root / "ex");
        // The [open] marker appears once, so asking for it gives the unclosed-snippet error;
        // [inner] sits inside [body], so the body snippet must leave those markers out.
        std::ofstream(m_root / "ex/a.cpp") << "int main() {\n"
                                              "    //! [body]\n"
                                              "    int n = 1;\n"
                                              "    //! [inner]\n"
                                              "    if (n) {\n"
                                              "        n = 2;\n"
                                              "    }\n"
                                              "    //! [inner]\n"
                                              "    //! [body]\n"
                                              "    //! [open]\n"
                                              "}\n";
        std::ofstream(m_root / "ex/CMakeLists.txt") << "#! [link]\n"
                                                       "target_link_libraries(app PRIVATE lib)\n"
                                                       "#! [link]\n";
    }
    void TearDown() override { fs::remove_all(m_root); }

    fs::path m_root;
};

struct Case {
    const char* name;
    bool strict;
    std::string document;
    std::vector<std::string> problems;  // each expected problem, in order, as a part of its text
};

// The body snippet after dropping the two [inner] markers and the four spaces every line shares.
const std::string BodyBlock = "```cpp\nint n = 1;\nif (n) {\n    n = 2;\n}\n```\n";

const Case Cases[] = {
    {"a whole file matches", true,
     "<!-- example: ex/CMakeLists.txt -->\n```cmake\n#! [link]\n"
     "target_link_libraries(app PRIVATE lib)\n#! [link]\n```\n",
     {}},
    {"a snippet matches, dedented, without the markers inside it", true,
     "Text.\n<!-- example: ex/a.cpp [body] -->\n" + BodyBlock, {}},
    {"a shell-style snippet matches", true,
     "<!-- example: ex/CMakeLists.txt [link] -->\n```cmake\n"
     "target_link_libraries(app PRIVATE lib)\n```\n",
     {}},
    {"a changed line is found", true,
     "<!-- example: ex/a.cpp [body] -->\n```cpp\nint n = 1;\nif (n) {\n    n = 3;\n}\n```\n",
     {"line 2: the code block differs from ex/a.cpp [body] at its line 3"}},
    {"a line left out is found", true,
     "<!-- example: ex/a.cpp [inner] -->\n```cpp\nif (n) {\n    n = 2;\n```\n",
     {"differs from ex/a.cpp [inner] at its line 3"}},
    {"a block without a note is refused in a strict document", true,
     "<!-- example: ex/a.cpp [body] -->\n" + BodyBlock + "\n```sh\nmake\n```\n",
     {"line 9: the code block quotes no example"}},
    {"a block without a note is prose in a lenient document", false,
     "```sh\nmake\n```\n<!-- example: ex/a.cpp [body] -->\n" + BodyBlock, {}},
    {"a note must stand just before the fence", true,
     "<!-- example: ex/a.cpp [body] -->\n\n" + BodyBlock, {"the code block quotes no example"}},
    {"a lenient document still checks the blocks it notes", false,
     "<!-- example: ex/a.cpp [inner] -->\n" + BodyBlock, {"differs from ex/a.cpp [inner]"}},
    {"a missing file", true, "<!-- example: ex/gone.cpp -->\n```\nx\n```\n",
     {"cannot read", "gone.cpp"}},
    {"a missing snippet", true, "<!-- example: ex/a.cpp [gone] -->\n```\nx\n```\n",
     {"no snippet [gone] in ex/a.cpp"}},
    {"a snippet never closed", true, "<!-- example: ex/a.cpp [open] -->\n```\nx\n```\n",
     {"snippet [open] of ex/a.cpp is not closed"}},
    {"a fence never closed", false, "<!-- example: ex/a.cpp [body] -->\n```cpp\nint n = 1;\n",
     {"line 2: the code block is never closed"}},
};

TEST_F(DocumentExamplesTest, FindsEveryDriftAndNothingElse) {
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.name);
        // A fresh checker for each case, since strictness is fixed at construction.
        const auto problems = DocumentExamples(m_root, c.strict).problems(c.document);
        // Exactly one problem is expected whenever any fragment is listed; a second problem fails
        // here before the fragments are checked.
        ASSERT_EQ(problems.size(), c.problems.empty() ? 0u : 1u)
            << (problems.empty() ? std::string() : problems.front());
        for (const auto& part : c.problems)
            EXPECT_NE(problems.front().find(part), std::string::npos) << problems.front();
    }
}

// The project's own documents: every code block of the tutorial is an example that the build
// compiles and the tests run, and the README's program is one of them.
TEST(ProjectDocumentsTest, QuoteTheirExamplesExactly) {
    // The documents are checked against the real source tree, so their notes name paths from its
    // root.
    const fs::path root = QUORVEL_SOURCE_DIR;
    struct Document {
        const char* path;
        bool strict;
    };
    for (const Document& document : {Document{"docs/tutorial.md", true},
                                     Document{"README.md", false}}) {
        SCOPED_TRACE(document.path);
        const std::string text = readFile(root / document.path);
        ASSERT_FALSE(text.empty());
        // Each problem is reported as its own failure, so every drift shows in one run.
        for (const auto& problem : DocumentExamples(root, document.strict).problems(text))
            ADD_FAILURE() << problem;
    }
    // The README is lenient, so an unnoted program would pass the loop; this check insists on the
    // note for hello.cpp.
    EXPECT_NE(readFile(root / "README.md").find("<!-- example: examples/tutorial/hello.cpp -->"),
              std::string::npos)
        << "the README's program is not the compiled one";
}

}  // namespace
}  // namespace tutorial
