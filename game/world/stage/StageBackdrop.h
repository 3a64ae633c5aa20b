#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"
#include "engine/task/Task.h"
#include "ui/GameNamespace.h"

#include <string>
#include <vector>

namespace Orvane {
class SpriteRenderer;
class Tween;
} // namespace Orvane

namespace Game {

/// Changes the picture behind the stage, with the help of a second layer in front of it. A change gives way to any
/// later one; each tells whether it was the last.
class StageBackdrop : public Object {
public:
    StageBackdrop(Handle<SpriteRenderer> rBack, Handle<SpriteRenderer> rFront)
        : mBack(std::move(rBack)), mFront(std::move(rFront)) {}

    /// The new picture grows in from above.
    Task<bool> FadeOutMap(int nPlanetID, int nMapID, bool bAllowAnim);
    /// The old picture shrinks away upwards.
    Task<bool> FadeInMap(int nPlanetID, int nMapID, bool bAllowAnim);

private:
    struct Pose {
        Vec3 Position;
        Vec3 Scale;
    };
    static constexpr Pose Covering{Vec3(0), Vec3(1)};
    static constexpr Pose Away{{0, 3, 0}, {0, 0, 1}};

    /// Stops the change under way, and gives the new one's number.
    int BeginChange();
    Task<> MoveFront(Pose rFrom, Pose rTo);
    static void Place(const SpriteRenderer& rLayer, const Pose& rPose);

    Handle<SpriteRenderer> mBack;
    Handle<SpriteRenderer> mFront;
    std::vector<Ptr<Tween>> mTweens;
    int mLatestChange = 0;
};

} // namespace Game
