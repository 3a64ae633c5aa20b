#pragma once

#include "engine/scene/SceneObject.h"

namespace Orvane {

/// A copy of a built-in template, laid over everything on the topmost canvas.
Handle<SceneObject> OpenOverlay(const std::string& rBuiltinPath);

} // namespace Orvane
