#pragma once

#include "engine/assets/DataNode.h"
#include "engine/base/Maths.h"
#include "engine/reflect/Value.h"

/// The authored forms of values that refer to nothing else.
namespace Orvane::PlainValues {

/// A number in the type's range; a layer mask may also be a list of layer names.
Value ReadInteger(const DataNode& rSource, const Type& rType);
Value ReadEnumerator(const DataNode& rSource, const Type& rType);
int ReadLayer(const DataNode& rSource);

/// [x, y, z], or [x, y] with that z, or one number for all three.
Vec3 ReadVec3(const DataNode& rSource, float fDefaultZ);
/// Degrees about x, y and z, or one number: about z.
Vec3 ReadAngles(const DataNode& rSource);
/// A vector, a rotation or a rectangle; none for any other type.
Value ReadGeometry(const DataNode& rSource, const Type& rType);

} // namespace Orvane::PlainValues
