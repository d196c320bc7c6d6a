#pragma once

#include "quorvel/pictures/CPHorizontalPictureButton.h"

namespace quorvel {

/// A radio button: the horizontal picture button with the system radio-button pictures.
/// Becoming selected (by a click, by `selection:` true, by taking the focus, or when its
/// window is built already selected) switches off the other radio buttons of its group and
/// moves the group's tab stop to it, so that Tab enters the group at the selected button.
/// A group is a run of siblings from a WS_GROUP window up to the next one.
class CP3DRadioButton : public CPHorizontalPictureButton {
public:
    CP3DRadioButton();
    /// "CP3DRadioButton": the class's name as the host and the builder know it.
    std::string className() const override { return "CP3DRadioButton"; }
    /// The class's operations by name (its settings for the builder text), based on its
    /// superclass's table.
    static host::MethodTable& classMethods();

    bool isRadio() const override { return true; }
    /// Clears the selection and the tab stop (another button of the group was selected).
    void radioSwitchOff() override;
    /// Only the selected radio button of a group is a tab stop.
    bool isATabStop() const override { return selection(); }

    /// Always ends selected: its own click never switches a radio button off.
    void releaseButton() override;
    /// As the picture button's; selecting (even when already selected) also takes the tab stop
    /// and, once the window exists, switches the rest of the group off.
    void selection(bool on) override;
    using CPHorizontalPictureButton::selection;
    void gettingFocus() override;
    void validate() override;
    /// Left and Right move the focus within the group (and so select) as the base's Up and
    /// Down do; Tab moves on.
    host::Value paneKeyInputWithKeys(int virtualKey, int keys) override;

    /// The WS_TABSTOP bit of the window's style.
    void setTabstopOn();
    /// Clears the WS_TABSTOP bit: Tab passes the button by (it is not the selected one of its
    /// group).
    void setTabstopOff();
    /// Switches off every other radio button of the group (see the class comment).
    void turnOffSiblings();

    std::optional<std::string> attributeEditorName() const override { return std::nullopt; }
    void storeSpecificsOnIndentString(std::ostream&, const std::string&) const override {}

protected:
    /// The class's table of operations by name (`classMethods`).
    const host::MethodTable& methods() const override { return classMethods(); }

private:
    /// The sibling is asked by name, as any window of the group may be asked.
    static void switchOff(host::Window& sibling);
};

}  // namespace quorvel
