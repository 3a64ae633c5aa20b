/*
 * Looks into a Value at run time: the object pointer is tried first, and the stored type counts
 * only when that is null.
 */
#include "engine/reflect/Value.h"

namespace Orvane {

Value::Value(const char* rText) : Value(std::string(rText)) {}

Value::Value(std::string_view rText) : Value(std::string(rText)) {}

const Type& Value::GetType() const {
    return mObject ? mObject->GetType() : Deref(mType);
}

Instance Value::AsInstance() {
    if (mObject)
        return *mObject;
    // Braces evaluate left to right, so for none GetType throws before mType is dereferenced.
    return {GetType().AddressIn(mData), *mType};
}

void Value::ThrowMismatch(const Type& rWanted) const {
    const bool isReference = rWanted.Kind == TypeKind::Pointer || rWanted.Kind == TypeKind::Handle;
    throw TypeError("A {0} cannot be used as a {1}.", GetType().FullName,
                    (isReference ? *rWanted.Element : rWanted).FullName);
}

} // namespace Orvane
