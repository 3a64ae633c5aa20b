#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>

/// What a player sees of an object.
namespace Orvane::Drive {

/// In window pixels from the top left: its rectangle, or else the bounds of its own or its first descendant's sprite.
std::optional<Rect> WindowRect(const SceneObject& rObject);
/// Of its own label, or else of the first one below it, as on a button.
std::optional<std::string> ShownText(const SceneObject& rObject);
/// The sprites and textures that it and the active objects below it show.
int CountPictures(const SceneObject& rObject);
/// A line for it and for each active object below it: path, window rectangle, text and sprite name.
std::string DescribeTree(const SceneObject& rObject);

} // namespace Orvane::Drive
