/*
 * Holds an on/off state, shows it as a checkmark and keeps it exclusive within an optional group.
 * Clicks and code both change it through SetIsOn; the toggle enters and leaves the group's list in
 * SetGroup.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/controls/ToggleGroup.h"

namespace Orvane {

void Toggle::Describe(TypeBuilder<Toggle>& rType) {
    rType.Field("Checkmark", &Toggle::Checkmark)
        .Property("IsOn", &Toggle::IsOn, &Toggle::SetIsOn)
        .Property("Group", &Toggle::Group, &Toggle::SetGroup)
        .Event("OnValueChanged", &Toggle::OnValueChanged);
}

void Toggle::SetIsOn(bool bIsOn) {
    if (!Assign(mIsOn, bIsOn))
        return;
    // Its own state is already set here. The others are switched off and send their events before
    // this one does; switching off never calls the group again, so the recursion ends.
    if (mIsOn && mGroup)
        mGroup->SwitchOffAllBut(*this);
    ShowState();
    OnValueChanged.Invoke(mIsOn);
}

void Toggle::SetGroup(const Handle<ToggleGroup>& rGroup) {
    // Left in the old list, it would still be switched off by its former group.
    if (mGroup)
        std::erase(mGroup->mToggles, this);
    mGroup = rGroup;
    if (!mGroup)
        return;
    mGroup->mToggles.emplace_back(this);
    // A toggle that joins while on wins over the one that was on before.
    if (mIsOn)
        mGroup->SwitchOffAllBut(*this);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    // In a group without AllowSwitchOff a click cannot turn off the toggle that is on, though
    // SetIsOn(false) still can.
    if (IsInteractable() && (!mIsOn || !mGroup || mGroup->AllowSwitchOff))
        SetIsOn(!mIsOn);
}

void Toggle::OnEnable() {
    Control::OnEnable();
    ShowState();
}

void Toggle::ShowState() const {
    if (Checkmark)
        Checkmark->SetActive(mIsOn);
}

} // namespace Orvane
