/*
 * Sets the viewport of the listed cameras on waking, and again whenever the screen's size differs
 * from the one last fitted. The viewport is the full screen or, on a tall one, a centred band of
 * full width.
 */
#include "game/world/fitting/AutoFit.h"

#include "engine/base/Log.h"
#include "engine/input/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"

namespace Game {

void AutoFit::Describe(TypeBuilder<AutoFit>& rType) {
    rType.Field("cameras", &AutoFit::cameras);
}

void AutoFit::SetAllCamera(const Rect& rViewport) const {
    for (const Handle<Camera>& camera : cameras) {
        camera->Viewport = rViewport;
        camera->Owner()->SetActive(true);
    }
    Log::Info("Fitted {0} cameras.", cameras.size());
}

void AutoFit::OnFrame() {
    if (Screen::Size() != mFittedSize)
        Fit();
}

void AutoFit::Fit() {
    mFittedSize = Screen::Size();
    Log::Info("The screen is {0} x {1}.", Screen::Width(), Screen::Height());
    float share = 1;
    if (Screen::Height() >= 2 * Screen::Width()) {
        const Vec2 reference = Owner()->GetComponent<CanvasScaler>()->ReferenceResolution;
        // A screen of 1080 x 2400 with a reference of 1080 x 1920 gives a share of 0.8, so the
        // band starts at 0.1.
        share = mFittedSize.x * reference.y / reference.x / mFittedSize.y;
        Log::Info("The canvas's scale factor is {0}.", Owner()->GetComponent<Canvas>()->ScaleFactor());
    }
    SetAllCamera({{0, (1 - share) / 2}, {1, share}});
}

} // namespace Game
