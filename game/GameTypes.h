#pragma once

namespace Game {

/// Registers the types of the game and of every layer below it. Calling it again does nothing.
void RegisterTypes();

} // namespace Game
