#pragma once

#include "framework/tween/ColorTweening.h"
#include "framework/tween/PositionTweening.h"
#include "framework/tween/ScaleTweening.h"
#include "ui/view/TGameMB.h"

namespace Game {

/// The animations of the main panel's template that its controller starts.
struct MainPanelData : TGameMB<MainPanelData> {
    static void Describe(TypeBuilder<MainPanelData>& rType);

    /// Slides the side menu in, and dims what is behind it.
    Handle<PositionTweening> MenuPopupAnim;
    Handle<ColorTweening> MenuBgToGray;
    /// These two draw the eye to a condition that is not met.
    Handle<ScaleTweening> TaskTipAnim;
    Handle<ColorTweening> FontToRedAnim;
    /// Bumps the gold when it changes.
    Handle<ScaleTweening> MoneyText;
};

} // namespace Game
