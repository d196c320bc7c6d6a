#pragma once

#include <memory>
#include <string>

#include "quorvel/host/objects/Selector.h"
#include "quorvel/host/objects/Value.h"

namespace quorvel::host {
class Bitmap;
}

namespace quorvel {

/// Applies an accessor name to an application object held as a value. Objects answer by
/// named dispatch; plain values (numbers, texts, arrays) answer `printString` and nothing
/// else. Each reader states what it does with an answer of the wrong kind.
class TreeAccessor {
public:
    /// The accessor's answer; raises HostError "doesNotUnderstand: #name" when nothing answers.
    static host::Value apply(const host::Value& object, host::Selector accessor);
    /// The accessor's answer as text: a text as it stands, anything else its printed form.
    static std::string text(const host::Value& object, host::Selector accessor);
    /// The accessor's answer when it is a bitmap, otherwise null (no icon).
    static std::shared_ptr<host::Bitmap> bitmap(const host::Value& object, host::Selector accessor);
};

}  // namespace quorvel
