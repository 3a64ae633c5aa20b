#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/base/Maths.h"
#include "engine/scene/Handle.h"

#include <functional>

namespace Orvane {

class SceneObject;

/// A track joined to the property that it drives.
class BoundTrack {
public:
    /// Throws ArgumentError when the track's keys are unsound or it names something that rRoot does not have.
    BoundTrack(const AnimationTrack& rTrack, SceneObject& rRoot);

    /// Does nothing once the target is destroyed.
    void Apply(float fTime) const;

private:
    using Writer = std::function<void(Vec4)>;

    Writer ObjectWriter(SceneObject& rObject, const std::string& rProperty);
    Writer MemberWriter(SceneObject& rObject, const AnimationTrack& rTrack);

    std::vector<AnimationTrack::Key> mKeys;
    Ease mEase;
    int mValueCount;
    Handle<SceneNode> mTarget;
    Writer mWrite;
};

} // namespace Orvane
