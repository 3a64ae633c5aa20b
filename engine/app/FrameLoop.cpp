#include "engine/app/FrameLoop.h"

#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/task/Wait.h"

namespace Orvane::FrameLoop {

void RunFrame(double fRealSeconds, const std::function<void()>& rDraw) {
    Scene& scene = Scene::Current();
    Time::BeginFrame(fRealSeconds);

    scene.StartPending();
    scene.RunFixedSteps();

    scene.RunFrame();
    Wait::ResumeFrameWaits();

    scene.RunLateFrame();

    if (rDraw)
        rDraw();

    Wait::ResumeEndOfFrameWaits();
    scene.FreeDestroyed();
}

} // namespace Orvane::FrameLoop
