#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tutorial {

/// The code blocks of a Markdown document checked against the example files they quote, so
/// that the document cannot drift from code that is built and run.
///
/// A block quotes a file when the line just before its opening fence is a note
///     <!-- example: examples/tutorial/inventory.cpp [window] -->
/// naming the file (from the source root) and, optionally, a snippet of it. Without a
/// snippet the block is the whole file. A snippet is the lines between two marker lines
/// `//! [window]` (or `#! [window]` in CMake and shell files); marker lines of other snippets
/// inside it are left out, and the lines lose the indentation they all share, so a snippet
/// taken from inside a function reads flush left.
class DocumentExamples {
public:
    /// `strict`: every block of the document must quote a file (the tutorial); otherwise
    /// blocks without a note are prose (the README's set-up commands).
    DocumentExamples(std::filesystem::path sourceRoot, bool strict);

    /// One line per fault found in the document's text, each with the block's line in the
    /// document: a block without a note (strict only), a file or snippet that is missing, a
    /// snippet not closed, a block that differs from what it quotes (with the first line
    /// that differs), a fence never closed. Empty when the document matches its examples.
    std::vector<std::string> problems(const std::string& document) const;

    /// The text a note names: the whole file, or its snippet dedented. Throws
    /// std::runtime_error when the file cannot be read or the snippet is not there.
    std::string quoted(const std::string& file, const std::string& snippet) const;

private:
    std::filesystem::path m_sourceRoot;
    bool m_strict;
};

}  // namespace tutorial
