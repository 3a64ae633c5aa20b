#pragma once

#include "engine/render/SpriteRenderer.h"

namespace Orvane::Framework {

enum class RoleAnimType : std::int32_t { idle1, idle2, attack, beaten, jump, skill, squat, standby, win };

/// The frames of one animation as drawn for one facing.
struct RoleAnimSprites {
    static void Describe(TypeBuilder<RoleAnimSprites>& rType);

    int Dir = 0;
    std::vector<Ptr<Sprite>> Sprites;
};

struct RoleAnimObject {
    static void Describe(TypeBuilder<RoleAnimObject>& rType);

    RoleAnimType Type = RoleAnimType::idle1;
    std::vector<RoleAnimSprites> AnimSprites;
};

/// Plays a character's frames on a sprite renderer, as far as its host calls UpdateFrame. Frame 0 is taken to be what
/// the renderer shows already, and is never set.
class RoleAnimation : public Component {
public:
    /// Every animation is drawn for this facing, and mirrored for the other.
    static constexpr int DrawnDir = 2;
    static constexpr int MirroredDir = 1;

    static void Describe(TypeBuilder<RoleAnimation>& rType);

    void Initialize(RoleAnimType rAnimType, int nDir, float fIntervalTime, bool bIsLoop);
    /// By the exact name of a RoleAnimType; another name is logged and the present animation goes on.
    void Play(std::string_view rAnimName);
    void Play(std::string_view rAnimName, int nDir, bool bIsLoop, std::function<void()> rPlayCompleted);
    void Stop();
    void Pause() { IsPlaying = false; }
    void Resume() { IsPlaying = true; }
    void UpdateFrame(float fDeltaTime);

    std::vector<RoleAnimObject> RoleAnimObjs;
    Handle<SpriteRenderer> Target;
    RoleAnimType CurAnimType = RoleAnimType::idle1;
    int CurDir = 0;
    bool IsLoop = false;
    bool AutoPlay = false;
    /// A frame changes once it has been shown for longer than this.
    float IntervalTime = 0.2f;
    /// Called once, when an animation that does not loop ends. It may start the next.
    std::function<void()> PlayCompleted;
    bool IsPlaying = false;
    int CurSpriteIndex = 0;

private:
    void OnWake() override { Rewind(AutoPlay); }
    void Play();
    void Rewind(bool bIsPlaying);
    void NextFrame();
    std::optional<RoleAnimSprites> GetCurAnimSprites(RoleAnimType rAnimType) const;

    float mCurTime = 0;
    std::optional<RoleAnimSprites> mCurAnimSprites;
};

} // namespace Orvane::Framework
