#pragma once

#include "engine/render/Sprite.h"
#include "engine/task/Task.h"
#include "ui/GameNamespace.h"

/// The stars that streak past the rocket.
namespace Game::SpaceBackdrop {

/// Frame 1, 2 or 3; null when its picture is missing.
Task<Ptr<Sprite>> LoadFrame(int nNumber);

} // namespace Game::SpaceBackdrop
