#pragma once

#include "engine/render/Sprite.h"
#include "engine/task/Task.h"
#include "ui/GameNamespace.h"

/// Screen-filling pictures, which are textures of their own, as sprites. Null when a picture is missing.
namespace Game::Backdrop {

Task<Ptr<Sprite>> Load(std::string rName);
/// Frame 1, 2 or 3 of the stars that streak past the rocket.
Task<Ptr<Sprite>> LoadSpaceFrame(int nNumber);

} // namespace Game::Backdrop
