/*
 * Sends an accessor name to an application value. Objects answer through their own dispatch, and
 * plain values answer only printString. The text and bitmap readers then convert the answer or
 * drop it.
 */
#include "quorvel/tree/TreeAccessor.h"

#include "quorvel/host/graphics/Bitmap.h"
#include "quorvel/host/objects/HostError.h"
#include "quorvel/host/objects/Object.h"

namespace quorvel {

using host::HostError;
using host::Selector;
using host::Value;

Value TreeAccessor::apply(const Value& object, Selector accessor) {
    // Objects answer every name themselves, printString included; only plain values reach the
    // checks below.
    if (object.isObject()) return object.asObject()->perform(accessor);
    static const Selector printString("printString");
    if (accessor == printString) return Value(object.printString());
    throw HostError("doesNotUnderstand: #" + accessor.text());
}

std::string TreeAccessor::text(const Value& object, Selector accessor) {
    return apply(object, accessor).asString();
}

std::shared_ptr<host::Bitmap> TreeAccessor::bitmap(const Value& object, Selector accessor) {
    Value answer = apply(object, accessor);
    return answer.isBitmap() ? answer.asBitmap() : nullptr;
}

}  // namespace quorvel
