#pragma once

#include "core/TSceneSingleton.h"
#include "ui/GameNamespace.h"

/// A namespace of its own keeps the class from hiding the engine's waits.
namespace Game::Adverts {

/// The overlay that blocks the screen while a video is awaited. It is shown by activating its object.
class Wait : public TSceneSingleton<Wait> {
private:
    void OnStart() override;
};

} // namespace Game::Adverts
