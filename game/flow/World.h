#pragma once

#include "core/TSingleton.h"
#include "ui/GameNamespace.h"

namespace Game {

/// The main loop's place for a game made of timed stages. This game has none.
class World : public TSingleton<World> {
public:
    void Update(float /*fDeltaTime*/) const {}

private:
    friend TSingleton;
    World() = default;
};

} // namespace Game
