/*
 * Steps sprite animations and a following camera by fixed amounts of time and checks what each
 * step leaves behind. The animation tests call the update themselves and collect the names of the
 * shown sprites in a string, one character a step. The camera test runs whole frames, whose length
 * decides how far the camera catches up.
 */
#include "engine/app/FrameLoop.h"
#include "engine/render/Sprite.h"
#include "framework/FrameworkTypes.h"
#include "framework/motion/CameraController.h"
#include "framework/motion/RoleAnimation.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace Orvane::Framework {
namespace {

class RoleAnimationTest : public testing::Test {
protected:
    RoleAnimationTest() {
        RegisterFrameworkTypes();
        RoleAnimSprites frames{RoleAnimation::DrawnDir};
        for (const char* name : {"0", "1", "2"})
            frames.Sprites.emplace_back(std::make_shared<Sprite>(std::make_shared<Texture>(1, 1)))->SetName(name);
        // The mirrored direction has no sprites of its own, so playing it has to borrow the drawn
        // ones and flip the target.
        mRole->RoleAnimObjs = {{RoleAnimType::jump, {{RoleAnimation::MirroredDir}, frames}}};
        mRole->Target = mRole->Owner()->AddComponent<SpriteRenderer>();
    }

    /// What is shown after each step of a tenth of a second.
    std::string Step(int nSteps) const {
        std::string shown;
        for (int step = 0; step < nSteps; ++step) {
            mRole->UpdateFrame(0.1f);
            shown += mRole->Target->GetSprite() ? mRole->Target->GetSprite()->Name() : "-";
        }
        return shown;
    }

    Handle<RoleAnimation> mRole = SceneObject::Create("Role")->AddComponent<RoleAnimation>();
};

TEST_F(RoleAnimationTest, FramesFollowAtTheIntervalAndALoopSkipsFrameZero) {
    mRole->Initialize(RoleAnimType::jump, RoleAnimation::MirroredDir, 0.2f, true);
    EXPECT_TRUE(mRole->Target->FlipX);
    // A frame holds for three steps, with turns at steps 1, 4, 7, 10 and 13. Frame zero is passed
    // over: at step 1 nothing is shown yet, and at step 10 frame 2 stays up, hence six 2s in a row
    // below.
    EXPECT_EQ(Step(5), "---11");
    mRole->Pause();
    EXPECT_EQ(Step(4), "1111");
    mRole->Resume();
    mRole->Play("Jump");
    EXPECT_TRUE(Testing::TookErrors("Parse Anim Name To type error!!!"));
    EXPECT_EQ(Step(8), "12222221");
}

TEST_F(RoleAnimationTest, ACompletionMayStartTheNextAnimationWithItsOwnCallback) {
    std::string ended;
    // The inner call sets a new callback while the first is still running, so ending the first
    // animation must not clear what was just set.
    mRole->Play("jump", RoleAnimation::DrawnDir, false, [&] {
        ended += "first ";
        mRole->Play("jump", RoleAnimation::DrawnDir, false, [&] { ended += "second"; });
    });
    Step(9);
    EXPECT_EQ(ended, "");
    Step(1);
    EXPECT_EQ(ended, "first ");
    Step(30);
    EXPECT_EQ(ended, "first second");
}

TEST(CameraController, TurnsAtOnceTrailsOnASpringAndKeepsItsRotationWhenUpIsUndefined) {
    const Handle<SceneObject> camera = SceneObject::Create("Camera");
    camera->AddComponent<Camera>();
    CameraSetting& settings = camera->AddComponent<CameraController>()->CameraSettings;
    settings.Target = SceneObject::Create("Target");
    const auto expectNear = [](Vec3 rActual, Vec3 rExpected) { EXPECT_LT(glm::distance(rActual, rExpected), 2e-3f); };
    const auto forward = [&] { return camera->Rotation() * Vec3(0, 0, 1); };

    FrameLoop::RunFrame(1.0 / 60);
    // A frame of 1/60 s covers a tenth of the way and one of 1/6 s all of it, while the rotation
    // takes its final value at once.
    expectNear(camera->Position(), Vec3(0, 6.378f, -8.090f) * 0.1f);
    expectNear(forward(), {0, -0.588f, 0.809f});

    settings.AngleX = 90;
    FrameLoop::RunFrame(1.0 / 6);
    expectNear(camera->Position(), {-8.090f, 6.378f, 0});

    // Straight above the target the up direction is parallel to the view, and at distance zero
    // there is no view direction. Both must keep the last forward vector.
    for (const auto& [elevation, distance] : {std::pair(90.0f, 10.0f), std::pair(36.0f, 0.0f)}) {
        settings.AngleY = elevation;
        settings.Distance = distance;
        FrameLoop::RunFrame(1.0 / 60);
        expectNear(forward(), {0.809f, -0.588f, 0});
    }
}

} // namespace
} // namespace Orvane::Framework
