#pragma once

#include "engine/scene/Component.h"

namespace Orvane::UI {

/// Clears the canvas group on its object while an active object comes after it among its siblings: a pop-up under
/// another one would otherwise show its frame, title and close button a few pixels from those of the one on top.
class ShowWhenOnTop : public Component {
    void OnLateFrame() override;

    bool mIsCovered = false;
};

} // namespace Orvane::UI
