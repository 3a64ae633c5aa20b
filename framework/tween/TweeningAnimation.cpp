/*
 * Holds one tween per component and passes the play controls on to it. Enabling runs
 * CreateTweener, which ends the earlier tween, asks the subclass for another and configures it.
 * Before that, or when the subclass gives none, mTweener is null and the controls do nothing.
 */
#include "framework/tween/TweeningAnimation.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"

namespace Orvane::Framework {

void TweeningAnimation::Describe(TypeBuilder<TweeningAnimation>& rType) {
    rType.Field("IsLoop", &TweeningAnimation::IsLoop)
        .Field("LoopType", &TweeningAnimation::LoopType)
        .Field("LoopCount", &TweeningAnimation::LoopCount)
        .Field("TimeCurve", &TweeningAnimation::TimeCurve)
        .Field("Duration", &TweeningAnimation::Duration)
        .Field("Delay", &TweeningAnimation::Delay)
        .Field("IsIgnoreTimeScale", &TweeningAnimation::IsIgnoreTimeScale)
        .Field("IsUseFixedUpdate", &TweeningAnimation::IsUseFixedUpdate)
        .Field("IsAutoExecute", &TweeningAnimation::IsAutoExecute);
}

void TweeningAnimation::Play() {
    if (mTweener)
        mTweener->Restart();
}

void TweeningAnimation::PlayBackwards() {
    if (mTweener)
        mTweener->PlayBackwards();
}

void TweeningAnimation::Pause() {
    if (mTweener)
        mTweener->Pause();
}

void TweeningAnimation::Stop() {
    if (mTweener)
        mTweener->Kill();
}

void TweeningAnimation::SetCompleted(std::function<void()> rPlayCompleted) {
    // Kept as well as handed over, so that SetUpTweener can give the same callback to tweens built
    // later.
    OnPlayCompleted = std::move(rPlayCompleted);
    if (mTweener)
        mTweener->OnComplete(OnPlayCompleted);
}

void TweeningAnimation::CreateTweener() {
    Stop(); // Or the earlier tween would go on writing the same property.
    mTweener = OnCreateTweener();
    if (!mTweener)
        return Log::Error("Create tweener failed.");
    SetUpTweener();
    // Comes after SetUpTweener, whose last step pauses the tween and would undo an earlier Play.
    if (IsAutoExecute)
        Play();
}

void TweeningAnimation::SetUpTweener() {
    // Without automatic killing a finished tween stays usable, so Play can restart it.
    mTweener->SetTarget(this)
        .SetAutoKill(false)
        .SetClock(IsUseFixedUpdate ? TweenClock::FixedStep : TweenClock::Frame)
        .SetSpeed(IsIgnoreTimeScale ? Time::Scale() : 1)
        .SetDelay(Delay)
        .SetEase(TimeCurve)
        .OnComplete(OnPlayCompleted)
        .Pause();
    // LoopCount and LoopType have no effect unless IsLoop is set.
    if (IsLoop)
        mTweener->SetLoops(LoopCount, LoopType);
}

} // namespace Orvane::Framework
