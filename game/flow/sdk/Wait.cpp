/*
 * Hides the waiting overlay when its object starts, provided that object is the singleton's
 * instance.
 */
#include "game/flow/sdk/Wait.h"

#include "engine/scene/SceneObject.h"

namespace Game::Adverts {

void Wait::OnStart() {
    if (IsInstance())
        Owner()->SetActive(false);
}

} // namespace Game::Adverts
