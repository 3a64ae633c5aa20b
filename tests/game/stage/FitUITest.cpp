/*
 * Checks that an automatically started tween takes its two ends from the placeholders again each
 * time the panel is enabled, by moving them while the panel is off.
 */
#include "game/world/fitting/FitUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/PositionTweening.h"
#include "tests/game/LaunchedGameTest.h"

namespace Game::Testing {
namespace {

using FitUITest = LaunchedGameTest;

TEST_F(FitUITest, TheTweenRunsBetweenThePlaceholdersAsTheyLieAtEachEnabling) {
    const Handle<SceneObject> panel = SceneObject::Create("Panel");
    // Inactive while it is assembled, so that the first enabling finds the tween and both
    // placeholders already set.
    panel->SetActive(false);
    const Handle<PositionTweening> tween = panel->AddComponent<PositionTweening>();
    tween->Duration = 0.2f;
    tween->IsAutoExecute = true;
    const Handle<FitUI> fit = panel->AddComponent<FitUI>();
    fit->tween = tween;
    fit->startPos = SceneObject::Create("Start")->AddComponent<RectTransform>();
    fit->endPos = SceneObject::Create("End")->AddComponent<RectTransform>();

    // Two passes, because ends kept from the first would show in the second as 10 and -10 instead
    // of 30 and -30.
    for (const float x : {10.0f, 30.0f}) {
        fit->startPos->SetAnchoredPosition({x, 1});
        fit->endPos->SetAnchoredPosition({-x, 2});
        panel->SetActive(true);
        EXPECT_EQ(panel->Position(), Vec3(x, 1, 0));
        Play.Wait(0.3);
        EXPECT_EQ(panel->Position(), Vec3(-x, 2, 0));
        panel->SetActive(false);
    }
}

} // namespace
} // namespace Game::Testing
