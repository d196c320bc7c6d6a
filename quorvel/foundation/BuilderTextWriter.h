#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "quorvel/host/objects/Color.h"
#include "quorvel/host/objects/Value.h"

namespace quorvel::host {
class Bitmap;
}

namespace quorvel {

class CPSubPane;

/// Writes a pane's settings as source text for the GUI builder, continuing the cascade of
/// messages that the builder has started on the new pane. Every pane writes through this
/// class, so the rules live in one place:
///  - each setting is ";", a line break, the indent, then the message;
///  - nothing follows the last message;
///  - values are source text: numbers and booleans printed, texts quoted ('it''s'), names
///    with "#", colours by their name in ColorConstants, bitmaps by their name in
///    CPBitmapDict; a colour or bitmap without a name is not written at all;
///  - a collection spans several lines (see `collection`).
class BuilderTextWriter {
public:
    /// A writer of settings to `stream`, each message line starting with `indent`.
    BuilderTextWriter(std::ostream& stream, std::string indent);

    /// The whole text that recreates a pane, as the builder writes it: the creation expression
    /// "ClassName new" with "yourself" as its first message on the next line, then the pane's
    /// own settings (`storeSpecificsOnIndentString`) with the indent. BuilderTextReader reads
    /// it back.
    static std::string paneText(const CPSubPane& pane, const std::string& indent = "    ");

    /// The text each message line starts with.
    const std::string& indent() const { return m_indent; }

    /// ";", line break, indent, message.
    void message(std::string_view text);
    /// Writes the message only when the colour has a name: prefix + "(ColorConstants at: 'Name')"
    /// + suffix. Answers whether it wrote.
    bool colorMessage(std::string_view prefix, host::Color color, std::string_view suffix = {});
    /// Writes the message only when the bitmap has a name in CPBitmapDict:
    /// prefix + "(CPBitmapDict at: 'name')" + suffix. Answers whether it wrote.
    bool bitmapMessage(std::string_view prefix, const std::shared_ptr<host::Bitmap>& bitmap,
                       std::string_view suffix = {});

    /// Writes one element of a collection to the stream, each of its lines starting with
    /// the indent given.
    using ElementWriter = std::function<void(std::ostream& stream, const std::string& indent)>;
    /// The collection form, for a keyword such as "fields: ":
    ///   \<indent>fields: (
    ///   \<indent>    OrderedCollection new
    ///   \<indent>    addLast: (
    ///   ...element text, written by `element` with the indent \<indent> + 8 spaces...
    ///   \<indent>    );
    ///   \<indent>    yourself
    ///   \<indent>)
    void collection(std::string_view keyword, std::string_view addSelector,
                    const std::vector<ElementWriter>& elements);

    /// The collection form for elements that are single values (row or column names): each
    /// element is one message line, and "yourself" ends the cascade at the same depth:
    ///   \<indent>rowHeaders: (
    ///   \<indent>    OrderedCollection new
    ///   \<indent>        add: 'Jan';
    ///   \<indent>        add: 'Feb';
    ///   \<indent>        yourself
    ///   \<indent>)
    /// `literals` are the elements' source texts (see `quotedText`, `literal`).
    void literalCollection(std::string_view keyword, std::string_view addSelector,
                           const std::vector<std::string>& literals);

    /// The source text of a number: its decimal digits.
    static std::string literal(long long number);
    /// The source text of a flag: true or false.
    static std::string literal(bool flag);
    /// A text as a quoted literal, its quotes doubled: 'it''s'.
    static std::string quotedText(const std::string& text);
    /// A name as a literal: \#name.
    static std::string symbol(const std::string& name);
    /// A literal array on one line: "#( 'Monday' 'Tuesday' )", each element in its quoted
    /// form (texts quoted, other values printed) followed by a space.
    static std::string literalArray(const std::vector<host::Value>& elements);
    /// (ColorConstants at: 'Name') for a colour that has a name there, else absent.
    static std::optional<std::string> colorLiteral(host::Color color);
    /// (CPBitmapDict at: 'name') for a bitmap that has a name there, else absent.
    static std::optional<std::string> bitmapLiteral(const std::shared_ptr<host::Bitmap>& bitmap);

private:
    std::ostream& m_stream;
    std::string m_indent;
};

}  // namespace quorvel
