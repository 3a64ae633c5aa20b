/*
 * Turns changes in a toggle's state into showing and hiding scene objects and a report to the tab
 * strip.
 */
#include "ui/widgets/TabButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/widgets/TabView.h"

namespace Orvane::UI {

void TabButton::Describe(TypeBuilder<TabButton>& rType) {
    rType.Field("TabIndex", &TabButton::TabIndex)
        .Field("TabContents", &TabButton::TabContents)
        .Field("DeactiveTabContents", &TabButton::DeactiveTabContents)
        .Field("ReportsEveryClick", &TabButton::ReportsEveryClick);
}

void TabButton::OnTabValueChanged(bool bValue) {
    // Walks a copy, because activating an object can run code that alters the list and so
    // invalidates the iterators.
    for (const Handle<SceneObject>& content : std::vector(TabContents))
        content->SetActive(bValue);
    for (const Handle<SceneObject>& content : std::vector(DeactiveTabContents))
        content->SetActive(!bValue);
    if (const Handle<TabView> view = Group().As<TabView>(); view && bValue)
        view->OnTabChanged(this);
}

void TabButton::OnPointerClick(const PointerEvent& rEvent) {
    // The base toggle is skipped here, so the tab stays on and its TabView is told again.
    if (ReportsEveryClick && IsOn() && IsInteractable())
        OnTabValueChanged(true);
    else
        Toggle::OnPointerClick(rEvent);
}

void TabButton::OnWake() {
    OnValueChanged.AddListener([this](bool bValue) { OnTabValueChanged(bValue); });
    // The listener hears only later changes, so this brings the contents in line with the starting
    // state.
    OnTabValueChanged(IsOn());
}

void TabButton::OnDestroy() {
    OnValueChanged.RemoveAllListeners();
    TabContents.clear();
    DeactiveTabContents.clear();
}

} // namespace Orvane::UI
