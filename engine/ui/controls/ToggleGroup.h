#pragma once

#include "engine/scene/Component.h"

namespace Orvane {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    static void Describe(TypeBuilder<ToggleGroup>& rType);

    /// Whether a click on the toggle that is on switches it off.
    bool AllowSwitchOff = false;

private:
    friend class Toggle;

    void SwitchOffAllBut(const Toggle& rKept);

    std::vector<Handle<Toggle>> mToggles;
};

} // namespace Orvane
