#pragma once

#include "engine/ui/UiComponent.h"
#include "engine/ui/pointer/PointerEvent.h"

namespace Orvane {

/// Base of what the player operates. While pressed, its picture shrinks and darkens a little, children included.
/// A control's change event fires only on a real change, so that two-way bindings settle.
class Control : public UiComponent, public IPressHandler {
public:
    static void Describe(TypeBuilder<Control>& rType);

    /// Its own flag and those of the canvas groups above it.
    bool IsInteractable() const;

    void AdjustDrawing(DrawState& rState) override;
    void OnPointerDown(const PointerEvent& rEvent) override;
    void OnPointerUp(const PointerEvent& rEvent) override;

    bool Interactable = true;
    /// 1 and white switch the reaction off, as for a backdrop that is a button.
    float PressedScale = 0.93f;
    Color PressedTint{0.9f, 0.9f, 0.9f};
    Color DisabledTint{0.75f, 0.75f, 0.75f};

protected:
    void OnLateFrame() override;
    void OnDisable() override;

private:
    bool mIsPressed = false;
    /// How far the picture has followed the press, from 0 to 1.
    float mDepth = 0;
};

} // namespace Orvane
