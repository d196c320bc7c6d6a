/*
 * Loads the check box's plain and checked pictures from the global bitmap dictionary's system
 * entries.
 */
#include "quorvel/pictures/CP3DCheckBox.h"

#include "quorvel/host/graphics/BitmapDictionary.h"

namespace quorvel {

using namespace host;

CP3DCheckBox::CP3DCheckBox() {
    bitmap(BitmapDictionary::global()->sysAt("checkBox"));
    onBitmap(BitmapDictionary::global()->sysAt("checkBoxOn"));
}

}  // namespace quorvel
