#pragma once

#include "engine/scene/Component.h"
#include "ui/GameNamespace.h"

namespace Orvane {
class Canvas;
}

namespace Game {

/// Keeps the camera on its object at the interface's scale. A narrow screen then sees more height instead of losing
/// the cats at its sides, and the tutorial's holes stay on what they point at.
class FitCameraToCanvas : public Component {
public:
    static void Describe(TypeBuilder<FitCameraToCanvas>& rType);

    Handle<Canvas> Interface;

private:
    void OnLateFrame() override;
};

} // namespace Game
