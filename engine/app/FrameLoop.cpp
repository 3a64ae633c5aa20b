#include "engine/app/FrameLoop.h"

#include "engine/anim/Animator.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/task/Wait.h"
#include "engine/tween/Tween.h"

namespace Orvane::FrameLoop {

void RunFrame(double fRealSeconds, const std::function<void()>& rDraw) {
    Scene& scene = Scene::Current();
    Time::BeginFrame(fRealSeconds);
    Input::BeginFrame();

    scene.StartPending();
    scene.RunFixedSteps([] { Tween::AdvanceAll(TweenClock::FixedStep, Time::FixedDelta); });

    scene.RunFrame();
    Tween::AdvanceAll(TweenClock::Frame, Time::Delta());
    Animator::AdvanceAll();
    Wait::ResumeFrameWaits();

    scene.RunLateFrame();

    if (rDraw)
        rDraw();

    Wait::ResumeEndOfFrameWaits();
    scene.FreeDestroyed();
}

} // namespace Orvane::FrameLoop
