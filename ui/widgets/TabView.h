#pragma once

#include "engine/ui/controls/ToggleGroup.h"
#include "ui/widgets/TabButton.h"

namespace Orvane::UI {

/// A strip of tabs, at most one of them on.
class TabView : public ToggleGroup {
public:
    using ToggleEvent = Event<int>;

    static void Describe(TypeBuilder<TabView>& rType);

    /// The position in TabButtons of the tab that is on; 0 when none is.
    int CurTabIndex() const;
    void SetCurTabIndex(int nIndex) const;
    void OnTabChanged(const Handle<TabButton>& rTabBtn);

    /// What a tab source clones.
    Handle<SceneObject> TabTemplateGo;
    Handle<TabButton> CurTabBtn;
    /// With the TabIndex of the tab that was switched on.
    ToggleEvent OnTabChangedFunc;
    std::vector<Handle<TabButton>> TabButtons;
};

} // namespace Orvane::UI
