#pragma once

#include "engine/assets/DataNode.h"
#include "engine/scene/SceneObject.h"

namespace Orvane {

/// The registered type of that short or full name that is a `rBase`; fails at `rPlace` for none or several.
const Type& FindAuthoredType(std::string_view rName, const Type& rBase, const DataNode& rPlace);

/// The object or component that a text in a template names, seen from `rFrom`.
///
/// "." and ".." are that object and its parent. Any other text is the tail of a path, looked for below `rFrom`, then
/// below its parent, and so on, so that each copy of a piece finds its own parts. "#Type" at the end picks a component;
/// without it `rWanted` does. The packer also writes "@2" for the third `rWanted` on or below `rFrom`.
Ptr<Object> ResolveReference(const DataNode& rReference, SceneObject& rFrom, const Type& rWanted);

} // namespace Orvane
