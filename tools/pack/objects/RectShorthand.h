#pragma once

#include "engine/assets/DataNode.h"

namespace Orvane::Pack {

/// Turns every `rect:` at or below the object into a `RectTransform`. A child of a rectangle that says nothing of its
/// own fills its parent.
void ExpandRects(DataNode& rObject, bool bParentIsRect = false);

} // namespace Orvane::Pack
