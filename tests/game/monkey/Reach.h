#pragma once

#include "engine/scene/SceneObject.h"
#include "ui/GameNamespace.h"

#include <optional>

/// What a finger can get at just now.
namespace Game::Testing::Reach {

/// The screen point in the middle of an object, if that is on the screen.
std::optional<Vec2> MiddleOf(const SceneObject& rObject);
/// The objects with a control that nothing covers.
std::vector<Handle<SceneObject>> Controls();
/// Whether the main panel has the screen to itself.
bool IsMainPanelFree();

} // namespace Game::Testing::Reach
