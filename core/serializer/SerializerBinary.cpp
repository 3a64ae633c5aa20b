/*
 * Keeps the record base itself out of the default searches; derived classes remain eligible.
 */
#include "core/serializer/SerializerBinary.h"

#include "core/reflect/TypeSearchFull.h"

namespace Orvane::Core {

void SerializerBinary::Describe(TypeBuilder<SerializerBinary>& rType) {
    rType.Mark(TSIgnoreAttribute{});
}

} // namespace Orvane::Core
