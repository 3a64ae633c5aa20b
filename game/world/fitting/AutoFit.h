#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"
#include "ui/GameNamespace.h"

#include <vector>

namespace Orvane {
class Camera;
}

namespace Game {

/// On a canvas. A screen at least twice as tall as it is wide shows the game in a band of the canvas's reference shape.
class AutoFit : public Component {
public:
    static void Describe(TypeBuilder<AutoFit>& rType);

    /// Before a Pillarbox, which narrows the viewport that this sets.
    int ExecutionOrder() const override { return -3000; }

    /// Gives every camera that viewport and switches it on.
    void SetAllCamera(const Rect& rViewport) const;

    std::vector<Handle<Camera>> cameras;

private:
    void OnWake() override { Fit(); }
    /// A window can change its shape.
    void OnFrame() override;
    void Fit();

    Vec2 mFittedSize{0};
};

} // namespace Game
