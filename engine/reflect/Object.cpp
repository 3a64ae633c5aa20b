/*
 * Finds the Type of the object's dynamic class through typeid.
 */
#include "engine/reflect/Object.h"

#include "engine/reflect/Type.h"

namespace Orvane {

const Type& Object::GetType() const {
    return Type::Of(typeid(*this));
}

} // namespace Orvane
