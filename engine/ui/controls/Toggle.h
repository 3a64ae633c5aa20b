#pragma once

#include "engine/ui/controls/Control.h"

namespace Orvane {

class ToggleGroup;

/// A switch that a click flips.
class Toggle : public Control {
public:
    static void Describe(TypeBuilder<Toggle>& rType);

    bool IsOn() const { return mIsOn; }
    /// Switching it on first switches off the others of its group.
    void SetIsOn(bool bIsOn);
    const Handle<ToggleGroup>& Group() const { return mGroup; }
    void SetGroup(const Handle<ToggleGroup>& rGroup);

    void OnPointerClick(const PointerEvent& rEvent) override;

    /// Active while it is on; optional.
    Handle<SceneObject> Checkmark;
    Event<bool> OnValueChanged;

protected:
    void OnEnable() override;

private:
    void ShowState() const;

    bool mIsOn = false;
    Handle<ToggleGroup> mGroup;
};

} // namespace Orvane
