/*
 * Runs the stages of a frame in a fixed order: clock, input and network, then fixed steps, the
 * main update, the late update, drawing and clean-up. The load queue is drained three times along
 * the way.
 */
#include "engine/app/FrameLoop.h"

#include "engine/anim/Animator.h"
#include "engine/assets/LoadQueue.h"
#include "engine/base/Time.h"
#include "engine/http/HttpTransfer.h"
#include "engine/input/Input.h"
#include "engine/net/Sockets.h"
#include "engine/scene/Scene.h"
#include "engine/task/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/Canvas.h"

namespace Orvane::FrameLoop {

void RunFrame(double fRealSeconds, const std::function<void()>& rDraw) {
    Scene& scene = Scene::Current();
    LoadQueue& loads = LoadQueue::Instance();
    Time::BeginFrame(fRealSeconds);
    Input::BeginFrame();
    HttpTransfer::PollAll();
    Sockets::PollAll();

    scene.StartPending();
    loads.Drain();
    scene.RunFixedSteps([] { Tween::AdvanceAll(TweenClock::FixedStep, Time::FixedDelta); });

    scene.RunFrame();
    // Tweens and animators come after the scene's update, so where both write a value, theirs
    // replaces the scene's.
    Tween::AdvanceAll(TweenClock::Frame, Time::Delta());
    Animator::AdvanceAll();
    Wait::ResumeFrameWaits();
    loads.Drain();

    scene.RunLateFrame();
    Canvas::UpdateAll();

    if (rDraw)
        rDraw();

    Wait::ResumeEndOfFrameWaits();
    loads.Drain();
    scene.FreeDestroyed();
}

} // namespace Orvane::FrameLoop
