/*
 * Keeps the throw out of the Deref template, so Ptr.h needs no error headers.
 */
#include "engine/base/Ptr.h"

#include "engine/base/Errors.h"
#include "engine/base/SourceName.h"

namespace Orvane {

void ThrowMissing(const std::type_info& rType) {
    throw NullError("The {0} is missing or has been destroyed.", SourceName(rType));
}

} // namespace Orvane
