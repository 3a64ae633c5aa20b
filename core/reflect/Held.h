#pragma once

#include "engine/reflect/Object.h"

namespace Orvane::Core {

/// How a T is handed around: an Object by pointer, anything else by value.
template <class T>
using Held = std::conditional_t<ObjectType<T>, Ptr<T>, T>;

} // namespace Orvane::Core
