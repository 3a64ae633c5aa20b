/*
 * Allows an interstitial only when more than IntervalSeconds have passed since the last one
 * allowed.
 */
#include "game/flow/sdk/InterAdTimer.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"

namespace Game {
namespace {

constexpr double IntervalSeconds = 100;

} // namespace

InterAdTimer& InterAdTimer::Instance() {
    if (!HasInstance())
        SceneObject::Create("InterTimer")->AddComponent<InterAdTimer>();
    return TSceneSingleton::Instance();
}

bool InterAdTimer::OnInter() {
    const double now = Time::RealSinceStartup();
    // startTime begins at 0, so the first 100 seconds are refused too; one allowed at 130 bars
    // others through 230.
    const bool isAllowed = now - startTime > IntervalSeconds;
    if (isAllowed)
        startTime = now;
    Log::Info("{0:.2f}::{1:.2f}", now, startTime);
    return isAllowed;
}

} // namespace Game
