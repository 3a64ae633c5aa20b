#pragma once

#include "engine/ui/controls/TrackControl.h"

namespace Orvane {

/// A bar filled up to its value. With Interactable off it is a progress bar.
class Slider : public TrackControl {
public:
    Slider() { DisabledTint = Color::White; }
    static void Describe(TypeBuilder<Slider>& rType);

    void OnPointerDown(const PointerEvent& rEvent) override;
    void OnDrag(const PointerEvent& rEvent) override;

    Handle<RectTransform> FillRect;

private:
    void ShowValue() override;
};

} // namespace Orvane
