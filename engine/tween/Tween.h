#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <optional>

namespace Orvane {

/// How each loop starts: from the start again, back the way it came, or onwards from where the last one ended.
enum class LoopType { Restart, Yoyo, Incremental };
enum class TweenClock { Frame, FixedStep };

/// A value on its way from where it stands to an end, in game time. Tweens.h makes them. A tween plays from the moment
/// it is made and needs no owner while it does; one whose setter throws is killed.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    /// Sets the value that lies that fraction of the way from the start to the end.
    using Mover = std::function<void(float)>;
    /// Reads the start value, when the tween first moves.
    using Starter = std::function<Mover()>;

    static constexpr int Forever = -1;

    Tween(Starter rStarter, float fDuration) : mStarter(std::move(rStarter)), mDuration(fDuration) {}

    /// The default is Ease::Out.
    Tween& SetEase(Ease nEase) { return SetEase(AnimationCurve{.Easing = nEase}); }
    Tween& SetEase(AnimationCurve rCurve);
    Tween& SetDelay(float fSeconds);
    /// A count of 0 plays once, and a negative one without end.
    Tween& SetLoops(int nCount, LoopType nType = LoopType::Restart);
    Tween& SetClock(TweenClock nClock);
    Tween& SetSpeed(float fFactor);
    /// On by default: the tween is killed when it completes.
    Tween& SetAutoKill(bool bAutoKill);
    /// The tween is killed when that object or component is destroyed.
    Tween& SetTarget(Handle<SceneNode> rTarget);
    /// Called each time it arrives at its end, not when it returns to its start.
    Tween& OnComplete(std::function<void()> rCallback);

    /// Back to the start, and forwards from there after the delay.
    void Restart();
    void PlayForwards();
    void PlayBackwards();
    void Pause() { mIsPlaying = false; }
    /// Leaves the value where it is. Nothing has any effect on a killed tween.
    void Kill();

    bool IsPlaying() const { return mIsPlaying; }
    bool IsKilled() const { return mIsKilled; }

    /// Called by the frame loop.
    static void AdvanceAll(TweenClock nClock, float fSeconds);

private:
    void Play(bool bBackwards);
    bool KillIfTargetIsGone();
    void Advance(float fSeconds);
    void Show();
    void Complete();
    double TotalDuration() const;
    float Progress() const;

    Starter mStarter;
    Mover mMover;
    std::function<void()> mOnComplete;
    std::optional<Handle<SceneNode>> mTarget;
    AnimationCurve mEase{.Easing = Ease::Out};
    float mDuration;
    float mDelay = 0;
    float mSpeed = 1;
    int mLoops = 1;
    LoopType mLoopType = LoopType::Restart;
    TweenClock mClock = TweenClock::Frame;
    bool mAutoKill = true;

    /// Seconds since the start; the delay comes before 0.
    double mPosition = 0;
    bool mIsPlaying = false;
    bool mIsBackwards = false;
    bool mIsKilled = false;
    bool mIsListed = false;
};

} // namespace Orvane
