#pragma once

#include "engine/ui/controls/Toggle.h"

namespace Orvane::UI {

/// One tab of a TabView.
class TabButton : public Toggle {
public:
    static void Describe(TypeBuilder<TabButton>& rType);

    void OnTabValueChanged(bool bValue);
    void OnPointerClick(const PointerEvent& rEvent) override;

    int TabIndex = 0;
    /// Shown while it is on, and while it is off.
    std::vector<Handle<SceneObject>> TabContents;
    std::vector<Handle<SceneObject>> DeactiveTabContents;
    /// Whether its strip also hears of a click while it is already on.
    bool ReportsEveryClick = false;

private:
    void OnWake() override;
    void OnDestroy() override;
};

} // namespace Orvane::UI
