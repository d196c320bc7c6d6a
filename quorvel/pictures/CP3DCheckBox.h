#pragma once

#include "quorvel/pictures/CPHorizontalPictureButton.h"

namespace quorvel {

/// A check box: the horizontal picture button with the system check-box pictures, no
/// attribute editor and no settings of its own in the builder text.
class CP3DCheckBox : public CPHorizontalPictureButton {
public:
    CP3DCheckBox();
    /// "CP3DCheckBox": the class's name as the host and the builder know it.
    std::string className() const override { return "CP3DCheckBox"; }

    std::optional<std::string> attributeEditorName() const override { return std::nullopt; }
    void storeSpecificsOnIndentString(std::ostream&, const std::string&) const override {}
};

}  // namespace quorvel
