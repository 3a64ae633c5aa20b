#pragma once

#include "engine/scene/Component.h"

namespace Orvane::UI {

/// Gives the camera on its object, once, the largest centred viewport whose height is 0.56 to 0.61 of its width.
class UIScreenAdaptor : public Component {
public:
    void UpdateCamera();

    float screenHeight = 0;
    float screenWidth = 0;

private:
    void OnStart() override { UpdateCamera(); }
};

} // namespace Orvane::UI
