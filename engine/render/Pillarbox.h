#pragma once

#include "engine/scene/Component.h"

namespace Orvane {

/// Narrows the camera on its object to a column in the middle of a window that is too wide, and follows resizes. It
/// leaves the viewport's height alone.
class Pillarbox : public Component {
public:
    static void Describe(TypeBuilder<Pillarbox>& rType);

    /// Before anything that turns touches into positions.
    int ExecutionOrder() const override { return -2000; }

    /// Width over height.
    float WidestAspect = 1;

private:
    void OnStart() override { Fit(); }
    void OnFrame() override { Fit(); }
    /// Again, for whoever has set the whole viewport during the frame.
    void OnLateFrame() override { Fit(); }
    void Fit() const;
};

} // namespace Orvane
