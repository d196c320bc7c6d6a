#include "quorvel/pictures/CP3DRadioButton.h"

#include "quorvel/host/graphics/BitmapDictionary.h"
#include "quorvel/host/interface/Notifier.h"
#include "quorvel/host/interface/UserLibrary.h"

namespace quorvel {

using namespace host;

MethodTable& CP3DRadioButton::classMethods() {
    static MethodTable table(&CPHorizontalPictureButton::classMethods(), {
        {"setTabstopOn", MethodTable::action(&CP3DRadioButton::setTabstopOn)},
        {"setTabstopOff", MethodTable::action(&CP3DRadioButton::setTabstopOff)},
        {"turnOffSiblings", MethodTable::action(&CP3DRadioButton::turnOffSiblings)},
    });
    return table;
}

CP3DRadioButton::CP3DRadioButton() {
    bitmap(BitmapDictionary::global()->sysAt("radioButton"));
    onBitmap(BitmapDictionary::global()->sysAt("radioButtonOn"));
}

void CP3DRadioButton::releaseButton() {
    pressed(false);
    unHighlight();
    value(true);
    turnOffSiblings();
    setTabstopOn();
    redrawPicture();
    event("clicked");
}

void CP3DRadioButton::selection(bool on) {
    CPHorizontalPictureButton::selection(on);
    if (!on) return;
    setTabstopOn();
    if (isHandleOk()) turnOffSiblings();
}

// Taking the focus selects the button (the arrow keys move the focus within the group).
void CP3DRadioButton::gettingFocus() {
    selection(true);
    CPBitmapButton::gettingFocus();
}

void CP3DRadioButton::validate() {
    CPHorizontalPictureButton::validate();
    if (selection()) turnOffSiblings();
}

// Left and Right move in the group as Up and Down do; those and Tab are the base's.
Value CP3DRadioButton::paneKeyInputWithKeys(int virtualKey, int) {
    if (virtualKey != VK_LEFT && virtualKey != VK_RIGHT) return {};
    focusInGroup(virtualKey == VK_RIGHT);
    return Value(true);
}

// --- Tab stop and group ---------------------------------------------------------------------

void CP3DRadioButton::setTabstopOn() {
    style(style() | WS_TABSTOP);
}

void CP3DRadioButton::setTabstopOff() {
    style(style() & ~WS_TABSTOP);
}

void CP3DRadioButton::radioSwitchOff() {
    selection(false);
    setTabstopOff();
}

void CP3DRadioButton::switchOff(Window& sibling) {
    if (sibling.isRadio()) sibling.radioSwitchOff();
}

// Backward to the group's first window (unless this button starts the group), then forward
// up to the next group. A sibling the host does not know ends the whole walk when met going
// back, and the forward walk when met going forward.
void CP3DRadioButton::turnOffSiblings() {
    if (!isWsGroup()) {
        WindowHandle h = handle();
        while ((h = UserLibrary::getWindowRelationship(h, GW_HWNDPREV)) != NullHandle) {
            Window* sibling = Notifier::findWindow(h);
            if (!sibling) return;
            switchOff(*sibling);
            if (sibling->isWsGroup()) break;
        }
    }
    WindowHandle h = handle();
    while ((h = UserLibrary::getWindowRelationship(h, GW_HWNDNEXT)) != NullHandle) {
        Window* sibling = Notifier::findWindow(h);
        if (!sibling || sibling->isWsGroup()) return;
        switchOff(*sibling);
    }
}

}  // namespace quorvel
