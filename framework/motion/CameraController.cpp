/*
 * Keeps a camera on an orbit around a target. Each frame the controller works out the ideal place
 * from the settings, lets the follower move part of the way there, and then sets the rotation
 * itself.
 */
#include "framework/motion/CameraController.h"

#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"

namespace Orvane::Framework {
namespace {

constexpr Vec3 Up{0, 1, 0};
constexpr Vec3 Right{1, 0, 0};
constexpr Vec3 Behind{0, 0, -1};

/// None for a direction that is zero or vertical, which leaves open where up is.
std::optional<Quat> LookRotation(Vec3 rDirection) {
    constexpr float LeastTilt = 1e-5f;
    // The cross product shrinks with the angle to the vertical and grows with the length, so
    // scaling the limit by the length makes this a test of angle alone. A zero direction gives 0
    // on both sides and is caught too, before normalize would divide by zero.
    if (glm::length(glm::cross(Up, rDirection)) <= LeastTilt * glm::length(rDirection))
        return std::nullopt;
    return glm::quatLookAtLH(glm::normalize(rDirection), Up);
}

} // namespace

void CameraSetting::Describe(TypeBuilder<CameraSetting>& rType) {
    rType.Field("AngleX", &CameraSetting::AngleX)
        .Field("AngleY", &CameraSetting::AngleY)
        .Field("Distance", &CameraSetting::Distance)
        .Field("OffsetY", &CameraSetting::OffsetY)
        .Field("Target", &CameraSetting::Target);
}

void CameraFollower::Initialize(const Handle<Camera>& rCamera, const CameraSetting& rSetting) {
    mCamera = rCamera;
    CameraSettings = &rSetting;
    Enable = true;
}

void CameraFollower::Update(Vec3 rTargetPos) const {
    if (!Enable || !CameraSettings || !CameraSettings->Target)
        return;
    SceneObject& camera = *mCamera->Owner();
    // With the default 3 and 2 and a frame of 0.02 seconds the share is 0.12, so 10 units away the
    // camera moves 1.2.
    camera.SetPosition(camera.Position() +
                       (rTargetPos - camera.Position()) * (SpringConst * SpringRate * Time::Delta()));
}

void CameraController::Describe(TypeBuilder<CameraController>& rType) {
    rType.Field("CameraSettings", &CameraController::CameraSettings);
}

void CameraController::OnStart() {
    mCamera = Owner()->GetComponent<Camera>();
    // The follower keeps the address of this component's own settings, so later changes to them
    // need no new call.
    CameraFollower.Initialize(mCamera, CameraSettings);
}

void CameraController::OnFrame() {
    if (!mCamera || !CameraSettings.Target)
        return;
    const Vec3 lookAt = CameraSettings.Target->Position() + Up * CameraSettings.OffsetY;
    // The tilt is applied first and the turn second, so AngleX swings the camera round without
    // changing its height. Angles 0 and 36 at distance 10 put it about 5.9 above and 8.1 behind
    // the point looked at.
    const Quat orbit = glm::angleAxis(glm::radians(CameraSettings.AngleX), Up) *
                       glm::angleAxis(glm::radians(CameraSettings.AngleY), Right);
    const Vec3 toCamera = orbit * Behind * CameraSettings.Distance;
    CameraFollower.Update(lookAt + toCamera);
    // At distance 0 or straight above the target there is no rotation to take, and the camera
    // keeps its last one.
    if (const std::optional<Quat> rotation = LookRotation(-toCamera))
        Owner()->SetRotation(*rotation);
}

} // namespace Orvane::Framework
