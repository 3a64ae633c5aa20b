#pragma once

#include "core/reflect/TypeSearchFull.h"
#include "core/serializer/SerializerBinary.h"

namespace Orvane::Core {

/// The search that lists every record class.
struct SerializerBinaryTypes : TypeSearchDefault<SerializerBinary> {};

} // namespace Orvane::Core
