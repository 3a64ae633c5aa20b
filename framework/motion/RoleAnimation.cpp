/*
 * Steps a character through the sprites of one animation at a time. A successful play call, like
 * waking, ends in Rewind, which looks the frames up by CurAnimType and keeps a copy. UpdateFrame
 * then counts time against IntervalTime and lets NextFrame put the next sprite on Target. Because
 * of the copy, later edits to RoleAnimObjs show only after the next rewind.
 */
#include "framework/motion/RoleAnimation.h"

#include "core/collections/ArrayExpand.h"
#include "core/util/UtilTool.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"

namespace Orvane::Framework {

void RoleAnimSprites::Describe(TypeBuilder<RoleAnimSprites>& rType) {
    rType.Field("Dir", &RoleAnimSprites::Dir).Field("Sprites", &RoleAnimSprites::Sprites);
}

void RoleAnimObject::Describe(TypeBuilder<RoleAnimObject>& rType) {
    rType.Field("Type", &RoleAnimObject::Type).Field("AnimSprites", &RoleAnimObject::AnimSprites);
}

void RoleAnimation::Describe(TypeBuilder<RoleAnimation>& rType) {
    rType.Field("RoleAnimObjs", &RoleAnimation::RoleAnimObjs)
        .Field("Target", &RoleAnimation::Target)
        .Field("CurAnimType", &RoleAnimation::CurAnimType)
        .Field("CurDir", &RoleAnimation::CurDir)
        .Field("IsLoop", &RoleAnimation::IsLoop)
        .Field("AutoPlay", &RoleAnimation::AutoPlay)
        .Field("IntervalTime", &RoleAnimation::IntervalTime);
}

void RoleAnimation::Initialize(RoleAnimType rAnimType, int nDir, float fIntervalTime, bool bIsLoop) {
    IntervalTime = fIntervalTime;
    CurAnimType = rAnimType;
    CurDir = nDir;
    IsLoop = bIsLoop;
    Play();
}

void RoleAnimation::Play(std::string_view rAnimName) {
    const std::vector<Enumerator>& kinds = TypeOf<RoleAnimType>().Enumerators;
    const auto kind = std::ranges::find(kinds, rAnimName, &Enumerator::Name);
    if (kind == kinds.end())
        return Log::Error("Parse Anim Name To type error!!!");
    CurAnimType = static_cast<RoleAnimType>(kind->Number);
    Play();
}

void RoleAnimation::Play(std::string_view rAnimName, int nDir, bool bIsLoop, std::function<void()> rPlayCompleted) {
    CurDir = nDir;
    IsLoop = bIsLoop;
    PlayCompleted = std::move(rPlayCompleted);
    Play(rAnimName);
}

// Needs a live Target. A CurDir of 1 flips the sprite; 2, or any other value, leaves it as drawn.
void RoleAnimation::Play() {
    Target->FlipX = CurDir == MirroredDir;
    Rewind(true);
}

void RoleAnimation::Stop() {
    Rewind(false);
    // Without frames UpdateFrame returns early, so Resume has no effect after Stop, as it would
    // after Pause, until something rewinds.
    mCurAnimSprites.reset();
}

void RoleAnimation::Rewind(bool bIsPlaying) {
    IsPlaying = bIsPlaying;
    CurSpriteIndex = 0;
    mCurTime = 0;
    // Empty when the animation has no entry for DrawnDir. UpdateFrame then does nothing, even with
    // IsPlaying set.
    mCurAnimSprites = GetCurAnimSprites(CurAnimType);
}

void RoleAnimation::UpdateFrame(float fDeltaTime) {
    if (!Target || !mCurAnimSprites || !IsPlaying)
        return;
    // The test comes before the addition: with an interval of 0.2 and steps of 0.1, the fourth
    // call after a rewind finds 0.3 and changes the frame. NextFrame drops the excess, so one call
    // advances one frame at most.
    if (mCurTime > IntervalTime)
        NextFrame();
    mCurTime += fDeltaTime;
}

void RoleAnimation::NextFrame() {
    mCurTime = 0;
    if (Core::ArrayExpand::IsValid(mCurAnimSprites->Sprites, ++CurSpriteIndex)) {
        Target->SetSprite(mCurAnimSprites->Sprites[CurSpriteIndex]);
    } else if (IsLoop) {
        // Only the index goes back. With three sprites, sprite 2 stays on through the interval of
        // index 0, and sprite 1 is set next.
        CurSpriteIndex = 0;
    } else {
        IsPlaying = false;
        // The callback leaves the member before it runs, and IsPlaying is cleared earlier still,
        // so a Play made from inside it keeps its own callback and state.
        Core::UtilTool::SafeExecute(std::exchange(PlayCompleted, nullptr));
    }
}

std::optional<RoleAnimSprites> RoleAnimation::GetCurAnimSprites(RoleAnimType rAnimType) const {
    const auto animation = std::ranges::find(RoleAnimObjs, rAnimType, &RoleAnimObject::Type);
    if (animation == RoleAnimObjs.end())
        return std::nullopt;
    const auto frames = std::ranges::find(animation->AnimSprites, DrawnDir, &RoleAnimSprites::Dir);
    return frames == animation->AnimSprites.end() ? std::nullopt : std::optional(*frames);
}

} // namespace Orvane::Framework
