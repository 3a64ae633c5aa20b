#pragma once

#include "core/TSingleton.h"
#include "engine/task/Task.h"
#include "ui/GameNamespace.h"

namespace Game {

/// The main loop's place for a game made of timed stages. This game has none.
class World : public TSingleton<World> {
public:
    /// Builds, initializes and runs the stages of the current GameMode.
    Task<> Initialize() const;
    void Update(float /*fDeltaTime*/) const {}

private:
    friend TSingleton;
    World() = default;
};

} // namespace Game
