#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Orvane::Framework {

/// Base of the components that animate one property of their object. Each enabling applies the start value and builds
/// a new, paused tween from the settings as they are then.
class TweeningAnimation : public Component {
public:
    static void Describe(TypeBuilder<TweeningAnimation>& rType);

    /// From the start, after the delay.
    void Play();
    /// Towards the start, from where it is.
    void PlayBackwards();
    void Pause();
    /// Leaves the value where it is; nothing plays again until the next enabling.
    void Stop();
    /// Called whenever this tween, or a later one, arrives at its end.
    void SetCompleted(std::function<void()> rPlayCompleted);

    bool IsLoop = false;
    Orvane::LoopType LoopType = Orvane::LoopType::Restart;
    /// Negative: without end.
    int LoopCount = 0;
    AnimationCurve TimeCurve;
    float Duration = 0;
    float Delay = 0;
    /// Takes the time scale of the moment it is built as its own speed factor.
    bool IsIgnoreTimeScale = false;
    bool IsUseFixedUpdate = false;
    /// Plays as soon as it is built.
    bool IsAutoExecute = false;
    std::function<void()> OnPlayCompleted;

protected:
    /// Applies the start value, and gives the tween from there to the end.
    virtual Ptr<Tween> OnCreateTweener() { return nullptr; }

    void OnEnable() override { CreateTweener(); }
    void OnDestroy() override { Stop(); }

private:
    void CreateTweener();
    void SetUpTweener();

    Ptr<Tween> mTweener;
};

} // namespace Orvane::Framework
