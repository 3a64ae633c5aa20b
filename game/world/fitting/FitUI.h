#pragma once

#include "engine/scene/Component.h"
#include "ui/GameNamespace.h"

namespace Orvane {
class RectTransform;
namespace Framework {
class PositionTweening;
}
} // namespace Orvane

namespace Game {

/// Whenever it is enabled, has a position tween run between two placeholders, so that it follows the layout.
class FitUI : public Component {
public:
    static void Describe(TypeBuilder<FitUI>& rType);

    /// Before the tween, which reads its end points when it is enabled.
    int ExecutionOrder() const override { return -1; }

    Handle<PositionTweening> tween;
    Handle<RectTransform> startPos;
    Handle<RectTransform> endPos;

private:
    void OnEnable() override;
};

} // namespace Game
