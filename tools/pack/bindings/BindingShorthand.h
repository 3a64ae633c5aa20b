#pragma once

#include "engine/assets/DataNode.h"

namespace Orvane::Pack {

/// Turns `controller`, `bind`, `bind-both`, `on`, `list`, `tabs`, `array` and `text-id`, at or below the object, into
/// the binding components with their full paths.
void ExpandBindings(DataNode& rObject);

} // namespace Orvane::Pack
