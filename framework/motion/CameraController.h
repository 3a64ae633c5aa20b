#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace Orvane::Framework {

/// Where a camera sits as seen from what it follows. Angles are in degrees; y is up and z is forward.
struct CameraSetting {
    static void Describe(TypeBuilder<CameraSetting>& rType);

    /// About the up axis, and above the ground.
    float AngleX = 0;
    float AngleY = 36;
    float Distance = 10;
    /// How far above the target the camera looks.
    float OffsetY = 0.5f;
    Handle<SceneObject> Target;
};

/// Draws a camera towards a point on a spring.
class CameraFollower {
public:
    /// The settings must outlive it.
    void Initialize(const Handle<Camera>& rCamera, const CameraSetting& rSetting);
    void Update(Vec3 rTargetPos) const;

    bool Enable = false;
    const CameraSetting* CameraSettings = nullptr;
    /// Their product is the share of the remaining way that it covers in a second.
    float SpringConst = 3;
    float SpringRate = 2;

private:
    Handle<Camera> mCamera;
};

/// Makes the camera on its object trail a target. It looks the final way at once, while its position lags.
class CameraController : public Component {
public:
    static void Describe(TypeBuilder<CameraController>& rType);

    CameraSetting CameraSettings;
    Framework::CameraFollower CameraFollower;

private:
    void OnStart() override;
    void OnFrame() override;

    Handle<Camera> mCamera;
};

} // namespace Orvane::Framework
