/*
 * Plays tweens by moving each one's position in seconds and handing the progress found there to
 * its mover. Positions below zero are the delay still to wait. Play enters a tween in a shared
 * list, AdvanceAll moves those of one clock, and tweens that have stopped leave the list at the
 * end of that pass.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Runtime.h"

#include <limits>
#include <utility>

namespace Orvane {
namespace {

/// Code waits as long as a tween lasts and then takes over its value, so rounding must not leave the tween a frame
/// late.
constexpr double EndTolerance = 1e-4;

struct PlayingTweens {
    PlayingTweens() {
        // What their callbacks hold must go while the services are still there.
        Runtime::AtShutdown([this] { Members.clear(); }, Runtime::ShutdownStage::Tasks);
    }

    std::vector<Ptr<Tween>> Members;
};

} // namespace

Tween& Tween::SetEase(AnimationCurve rCurve) {
    mEase = std::move(rCurve);
    return *this;
}

Tween& Tween::SetDelay(float fSeconds) {
    mDelay = std::max(fSeconds, 0.0f);
    // A tween already under way keeps its place; the new delay then counts from the next Restart.
    if (mPosition <= 0)
        mPosition = -mDelay;
    return *this;
}

Tween& Tween::SetLoops(int nCount, LoopType nType) {
    mLoops = nCount < 0 ? Forever : std::max(nCount, 1);
    mLoopType = nType;
    return *this;
}

Tween& Tween::SetClock(TweenClock nClock) {
    mClock = nClock;
    return *this;
}

Tween& Tween::SetSpeed(float fFactor) {
    mSpeed = fFactor;
    return *this;
}

Tween& Tween::SetAutoKill(bool bAutoKill) {
    mAutoKill = bAutoKill;
    return *this;
}

Tween& Tween::SetTarget(Handle<SceneNode> rTarget) {
    mTarget = std::move(rTarget);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> rCallback) {
    if (!mIsKilled)
        mOnComplete = std::move(rCallback);
    return *this;
}

void Tween::Restart() {
    if (KillIfTargetIsGone())
        return;
    mPosition = -mDelay;
    Play(false);
    // Without a mover nothing has been shown yet, and the starter should wait until the delay is
    // over.
    if (mMover)
        Show();
}

void Tween::PlayForwards() {
    if (mPosition <= 0 || mPosition < TotalDuration())
        Play(false);
}

void Tween::PlayBackwards() {
    // A tween without duration stays at position 0, so only its mover tells that it has been shown
    // and can be turned back.
    if (mPosition > 0 || (mMover && mDuration <= 0))
        Play(true);
    else
        Pause();
}

void Tween::Kill() {
    mIsKilled = true;
    mIsPlaying = false;
    // These often hold whoever holds this tween, so they are let go last and all at once.
    const auto released =
        std::tuple(std::exchange(mStarter, {}), std::exchange(mMover, {}), std::exchange(mOnComplete, {}));
}

void Tween::AdvanceAll(TweenClock nClock, float fSeconds) {
    std::vector<Ptr<Tween>>& playing = Runtime::Local<PlayingTweens>().Members;
    // Callbacks may start tweens, which adds to the list and would upset a loop over it. Those
    // wait for the next pass.
    const std::vector<Ptr<Tween>> snapshot = playing;
    for (const Ptr<Tween>& tween : snapshot) {
        try {
            if (tween->mIsPlaying && tween->mClock == nClock && !tween->KillIfTargetIsGone())
                tween->Advance(fSeconds);
        } catch (...) {
            tween->Kill();
            LogUnhandled(std::current_exception());
        }
    }
    std::erase_if(playing, [](const Ptr<Tween>& rTween) {
        rTween->mIsListed = rTween->mIsPlaying;
        return !rTween->mIsListed;
    });
}

void Tween::Play(bool bBackwards) {
    if (mIsKilled)
        return;
    mIsPlaying = true;
    mIsBackwards = bBackwards;
    if (!std::exchange(mIsListed, true))
        Runtime::Local<PlayingTweens>().Members.push_back(shared_from_this());
}

/// Returns whether the tween is killed, for whatever reason.
bool Tween::KillIfTargetIsGone() {
    if (mTarget && !*mTarget)
        Kill();
    return mIsKilled;
}

void Tween::Advance(float fSeconds) {
    if (mIsBackwards) {
        // Playing backwards stops at 0: the delay is not played again and OnComplete is not
        // called.
        mPosition = std::max(mPosition - fSeconds * mSpeed, 0.0);
        mIsPlaying = mPosition > 0;
        Show();
        return;
    }
    mPosition += fSeconds * mSpeed;
    if (mPosition < 0)
        return;
    if (mPosition < TotalDuration() - EndTolerance)
        Show();
    else
        Complete();
}

void Tween::Show() {
    if (!mMover)
        mMover = mStarter();
    // The mover may kill its own tween, which empties mMover, so a copy is run.
    const Mover mover = mMover;
    mover(Progress());
}

void Tween::Complete() {
    mPosition = TotalDuration();
    // Must come before Show, since Progress gives the end of a tween without duration only once it
    // no longer plays.
    mIsPlaying = false;
    Show();
    if (const std::function<void()> callback = mOnComplete)
        Guarded(callback);
    // The callback may have started the tween again, and then it must live on.
    if (mAutoKill && !mIsPlaying)
        Kill();
}

double Tween::TotalDuration() const {
    if (mDuration <= 0)
        return 0;
    return mLoops == Forever ? std::numeric_limits<double>::infinity() : static_cast<double>(mDuration) * mLoops;
}

float Tween::Progress() const {
    if (mDuration <= 0)
        return mEase.Evaluate(mIsPlaying || mIsBackwards ? 0 : 1);
    // The instant at which a loop ends still belongs to it.
    const double loopsPlayed = std::max(mPosition, 0.0) / mDuration;
    // With a duration of 2 and a position of 4, two loops are played: ceil(2) - 1 = 1 and the
    // fraction is 1, the end of the second loop and not the start of a third.
    const double loop = std::max(std::ceil(loopsPlayed) - 1, 0.0);
    const auto fraction = static_cast<float>(loopsPlayed - loop);
    switch (mLoopType) {
    case LoopType::Restart: break;
    case LoopType::Yoyo: return mEase.Evaluate(std::fmod(loop, 2) == 0 ? fraction : 1 - fraction);
    case LoopType::Incremental: return static_cast<float>(loop) + mEase.Evaluate(fraction);
    }
    return mEase.Evaluate(fraction);
}

} // namespace Orvane
