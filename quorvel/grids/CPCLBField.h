#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "quorvel/host/objects/Object.h"

namespace quorvel::host {
class Font;
}

namespace quorvel {

/// One column of a columnar list box: its header (line feeds start new header lines), the
/// operation that obtains the column's value from a row (`selector`), its width (a number of
/// characters, or automatic: measured by the list box from the data), its justification and,
/// while it belongs to a list box, that list box's font and the resulting width in pixels.
///
/// Sizes are never negative: a negative character width is taken as 0, and a field that has
/// nothing to compute its pixel width from (no font, or an automatic field not measured yet)
/// answers 0. An absent header counts as the empty text (one line, nothing drawn).
class CPCLBField : public host::Object {
public:
    /// A new field: automatic width, left-justified, no header, no selector.
    CPCLBField() = default;
    /// A field with a header, a selector, a width in characters (nullopt: automatic) and a
    /// justification (left, center or right).
    static std::shared_ptr<CPCLBField> make(std::string header, std::string selector = {},
                                            std::optional<int> fieldWidth = std::nullopt,
                                            std::string justification = "left");
    /// The class's name, in the registry and in builder text ("CPCLBField new").
    static constexpr const char* ClassName = "CPCLBField";
    /// "CPCLBField": the class\'s name as the host and the builder know it.
    std::string className() const override { return ClassName; }
    /// The class's operations by name, based on its superclass's table.
    static host::MethodTable& classMethods();
    /// A copy of the field's settings (not its font or measured width).
    std::shared_ptr<CPCLBField> deepCopy() const;

    /// The header text, or nullopt.
    const std::optional<std::string>& header() const { return m_header; }
    /// Sets the header (line feeds start new lines).
    void header(std::optional<std::string> text) { m_header = std::move(text); }
    /// The operation name, or nullopt (the column shows nothing).
    const std::optional<std::string>& selector() const { return m_selector; }
    /// Sets the operation name; an empty name counts as none.
    void selector(std::optional<std::string> name);
    /// The fixed width in characters, or nullopt for automatic.
    const std::optional<int>& fieldWidth() const { return m_fieldWidth; }
    /// Sets the fixed width (negative becomes 0; nullopt: automatic). Does not refresh the
    /// pixel width; `font:` does.
    void fieldWidth(std::optional<int> characters);
    /// left, center or right (other names are kept, drawn centred, refused by
    /// `windowsJustification`).
    const std::string& justification() const { return m_justification; }
    /// Sets the justification's name; no check.
    void justification(std::string name) { m_justification = std::move(name); }
    /// "left".
    static std::string defaultJustification() { return "left"; }
    /// The list box's font, or nullptr.
    const std::shared_ptr<host::Font>& font() const { return m_font; }
    /// Stores the font; a fixed field's pixel width becomes width * average character width.
    void font(std::shared_ptr<host::Font> font);
    /// True when the width is automatic.
    bool autoFieldWidth() const { return !m_fieldWidth.has_value(); }
    /// The width in pixels; 0 when there is nothing to compute it from.
    int fieldPixelWidth();
    /// Sets the width in pixels (the list box does for automatic fields); negative becomes 0.
    void fieldPixelWidth(int pixels);
    /// The header's lines (one empty line for an absent or empty header).
    std::vector<std::string> headerLines() const;
    /// Line feeds in the header plus 1.
    int headerLineCount() const;
    /// `headerLineCount` times the font's height; 0 without a font.
    int headerHeight() const;
    /// The widest header line in the font; 0 without a font.
    int headerWidth() const;
    /// DT_LEFT, DT_CENTER or DT_RIGHT; HostError "Invalid Justification" for another name.
    int windowsJustification() const;
    /// The drawing format, never failing: another name than left or right is centred.
    int drawFormat() const;
    /// The text's offset within the column: 0 left, width - text right, half of it centred
    /// (negative when the text is wider than the column).
    int justificationOffsetFor(const std::string& text);
    /// The justification's name with a capital first letter.
    std::string justificationString() const;
    /// "Auto" or the width in characters.
    std::string fieldWidthString() const;
    /// "" or "#" + the selector.
    std::string selectorString() const;
    /// ('Header',#selector,Auto,left).
    void printOn(std::ostream& os) const override;
    /// The source text that rebuilds the field, lines indented by `indent`, no final line break.
    void storeOnIndentString(std::ostream& stream, const std::string& indent) const;

protected:
    /// The class's table of operations by name (`classMethods`).
    const host::MethodTable& methods() const override { return classMethods(); }

private:
    std::optional<std::string> m_header;
    std::optional<std::string> m_selector;
    std::optional<int> m_fieldWidth;
    std::string m_justification = defaultJustification();
    std::shared_ptr<host::Font> m_font;
    std::optional<int> m_cachedWidth;
};

}  // namespace quorvel
