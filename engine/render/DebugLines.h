#pragma once

#include "engine/base/Maths.h"

namespace Orvane {

class Camera;
class DrawList;

/// Thin lines in world units, for seeing what code is doing. Each lasts for the frame in which it was added, and is
/// drawn over the scene by the cameras that see the default layer.
namespace DebugLines {

void Add(Vec3 rStart, Vec3 rEnd, const Color& rColor);

/// The renderer's side.
void Draw(DrawList& rList, const Camera& rCamera);

} // namespace DebugLines
} // namespace Orvane
