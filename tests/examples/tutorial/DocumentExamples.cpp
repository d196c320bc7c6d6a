/*
 * Checks a Markdown document's fenced code blocks against the example files they quote. `problems`
 * walks the document's lines, pairs each opening fence with the next fence, and reads the note on
 * the line just above it. It then compares the block line by line with what `quoted` answers.
 * `quoted` reads the file under the source root and, for a snippet, collects the lines between its
 * two markers. Read and snippet failures are thrown as runtime_error and become one problem each.
 */
#include "DocumentExamples.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace tutorial {
namespace {

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

bool isFence(const std::string& line) {
    return line.rfind("```", 0) == 0;
}

// A marker line `//! [name]` or `#! [name]`: answers the name, or empty for any other line.
std::string markerName(const std::string& line) {
    // Only a whole line of optional spaces, `//!` or `#!`, one space and a bracketed name of
    // letters, digits, underscores and hyphens counts; trailing spaces are allowed.
    static const std::regex marker(R"(^\s*(//|#)! \[([A-Za-z0-9_-]+)\]\s*$)");
    std::smatch match;
    return std::regex_match(line, match, marker) ? match[2].str() : std::string();
}

// Removes the smallest count of leading spaces found among lines with any non-space character;
// lines of spaces only do not count toward it and become empty when shorter than that count.
// Example: lines indented 4 and 8 lose 4 each.
std::vector<std::string> dedented(std::vector<std::string> lines) {
    std::size_t shared = std::string::npos;
    for (const auto& line : lines) {
        const auto first = line.find_first_not_of(' ');
        if (first != std::string::npos) shared = std::min(shared, first);
    }
    if (shared == std::string::npos) return lines;
    for (auto& line : lines) line = line.size() >= shared ? line.substr(shared) : std::string();
    return lines;
}

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first line (from 1) where two texts differ, counted in the quoted text.
std::size_t firstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    // When one text is a prefix of the other, the answer is the line just past the shorter one.
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return i + 1;
}

}  // namespace

DocumentExamples::DocumentExamples(std::filesystem::path sourceRoot, bool strict)
    : m_sourceRoot(std::move(sourceRoot)), m_strict(strict) {}

std::string DocumentExamples::quoted(const std::string& file, const std::string& snippet) const {
    const std::string text = fileText(m_sourceRoot / file);
    if (snippet.empty()) return text;
    std::vector<std::string> taken;
    bool inside = false;
    for (const auto& line : splitLines(text)) {
        const std::string name = markerName(line);
        // The first marker with the name opens the snippet and the second closes it; lines before
        // the opening are skipped, and markers of other names inside are dropped.
        if (name == snippet) {
            if (inside) return joinLines(dedented(taken));
            inside = true;
        } else if (inside && name.empty()) {
            taken.push_back(line);
        }
    }
    throw std::runtime_error(inside ? "snippet [" + snippet + "] of " + file + " is not closed"
                                    : "no snippet [" + snippet + "] in " + file);
}

std::vector<std::string> DocumentExamples::problems(const std::string& document) const {
    static const std::regex note(R"(^<!-- example: (\S+)(?: \[([A-Za-z0-9_-]+)\])? -->$)");
    const auto lines = splitLines(document);
    std::vector<std::string> found;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A block runs from a fence to the next fence line, whatever language tag either carries.
        if (!isFence(lines[i])) continue;
        const std::size_t open = i;
        std::vector<std::string> block;
        for (++i; i < lines.size() && !isFence(lines[i]); ++i) block.push_back(lines[i]);
        const std::string where = "line " + std::to_string(open + 1) + ": ";
        if (i == lines.size()) {
            found.push_back(where + "the code block is never closed");
            break;
        }
        std::smatch match;
        // The note must be the line directly above the fence; a block on the document's first line
        // has none.
        if (open == 0 || !std::regex_match(lines[open - 1], match, note)) {
            if (m_strict) found.push_back(where + "the code block quotes no example");
            continue;
        }
        try {
            const auto expected = splitLines(quoted(match[1].str(), match[2].str()));
            if (expected != block)
                found.push_back(where + "the code block differs from " + match[1].str() +
                                (match[2].length() ? " [" + match[2].str() + "]" : "") +
                                " at its line " + std::to_string(firstDifference(expected, block)));
        } catch (const std::runtime_error& e) {
            found.push_back(where + e.what());
        }
    }
    return found;
}

}  // namespace tutorial
