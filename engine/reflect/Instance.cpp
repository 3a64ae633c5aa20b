/*
 * Follows the Base links from an instance's own type up to the wanted one, adjusting the address
 * on the way.
 */
#include "engine/reflect/Instance.h"

#include "engine/base/Errors.h"
#include "engine/reflect/Type.h"

namespace Orvane {

const Type& Instance::GetType() const {
    return Deref(mType);
}

void* Instance::AddressAs(const Type& rType) const {
    void* address = mAddress;
    for (const Type* type = &GetType(); type != &rType; type = type->Base) {
        if (!type->Base)
            throw TypeError("A {0} is no {1}.", mType->FullName, rType.FullName);
        // A base part may start at another address than the object.
        address = type->ToBase(address);
    }
    return address;
}

} // namespace Orvane
