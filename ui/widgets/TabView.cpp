/*
 * Works out the current tab from the buttons' own states and passes a tab's report on as an event.
 */
#include "ui/widgets/TabView.h"

#include "engine/reflect/TypeBuilder.h"

namespace Orvane::UI {

void TabView::Describe(TypeBuilder<TabView>& rType) {
    rType.Field("TabTemplateGo", &TabView::TabTemplateGo)
        .Field("TabButtons", &TabView::TabButtons)
        .Property("CurTabIndex", &TabView::CurTabIndex, &TabView::SetCurTabIndex, Transient{})
        .Event("OnTabChangedFunc", &TabView::OnTabChangedFunc);
}

int TabView::CurTabIndex() const {
    const auto on = std::ranges::find_if(TabButtons, [](const Handle<TabButton>& rButton) { return rButton->IsOn(); });
    return on == TabButtons.end() ? 0 : static_cast<int>(on - TabButtons.begin());
}

void TabView::SetCurTabIndex(int nIndex) const {
    // Counts empty entries too, so nIndex is a position in TabButtons: with entry 1 empty, nIndex
    // 2 still picks the third entry.
    int index = 0;
    for (const Handle<TabButton>& button : std::vector(TabButtons))
        if (const bool isChosen = index++ == nIndex; button)
            button->SetIsOn(isChosen);
}

void TabView::OnTabChanged(const Handle<TabButton>& rTabBtn) {
    // Stored before the event, so that a listener reading CurTabBtn finds the new tab.
    CurTabBtn = rTabBtn;
    OnTabChangedFunc.Invoke(rTabBtn->TabIndex);
}

} // namespace Orvane::UI
