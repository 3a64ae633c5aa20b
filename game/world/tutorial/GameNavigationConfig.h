#pragma once

#include "game/world/tutorial/GameNavigationStep.h"

#include <span>

namespace Game::GameNavigationConfig {

/// The tutorial's steps, by the number that is saved. They keep their running state too, such as the clicks left.
std::span<GameNavigationStep> GameNavigations();

} // namespace Game::GameNavigationConfig
