/*
 * Copies the positions of two placeholders into a tween's start and end each time it is enabled;
 * without a tween it does nothing.
 */
#include "game/world/fitting/FitUI.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/PositionTweening.h"

namespace Game {

void FitUI::Describe(TypeBuilder<FitUI>& rType) {
    rType.Field("tween", &FitUI::tween).Field("startPos", &FitUI::startPos).Field("endPos", &FitUI::endPos);
}

void FitUI::OnEnable() {
    if (!tween)
        return;
    tween->Start = Vec3(startPos->AnchoredPosition(), 0);
    tween->End = Vec3(endPos->AnchoredPosition(), 0);
}

} // namespace Game
