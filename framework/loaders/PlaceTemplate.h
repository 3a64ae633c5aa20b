#pragma once

#include "engine/scene/SceneObject.h"

namespace Orvane::Framework {

/// Loads a template, taking a reference on its bundle, and places a copy under the template's name at the world's
/// origin. Gives no object when there is no such asset, and faults with TypeError when the asset is no template.
Task<Handle<SceneObject>> PlaceTemplate(std::string rABPath, std::string rAssetName, bool bIsSimulate);

} // namespace Orvane::Framework
