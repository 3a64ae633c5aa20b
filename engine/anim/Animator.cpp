/*
 * Runs the states of animators. Play binds a state's tracks to objects and puts them in a new
 * Playback; AdvanceAll then moves each one on, shows it and starts the state that follows.
 * Applying a track may itself start another state, so Advance and Show hold on to their Playback
 * and compare it with mPlayback before going on.
 */
#include "engine/anim/Animator.h"

#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Wait.h"

#include <utility>

namespace Orvane {

void Animator::Describe(TypeBuilder<Animator>& rType) {
    rType.Field("States", &Animator::States)
        .Field("DefaultState", &Animator::DefaultState)
        .Field("Speed", &Animator::Speed);
}

void Animator::Play(std::string_view rState) {
    const AnimationClip& state = State(rState);
    // Stored before the activity test, so that OnEnable can start this state later.
    mCurrentName = state.Name;
    if (!IsActiveAndEnabled())
        return;
    mPlayback = std::make_shared<Playback>(Playback{state.Duration(), state.Loop, state.Next, Bind(state)});
    Show();
}

float Animator::NormalizedTime() const {
    if (!mPlayback)
        return 0;
    // A state without length counts as played to its end at once.
    return mPlayback->Duration > 0 ? static_cast<float>(mPlayback->Time / mPlayback->Duration) : 1;
}

Task<> Animator::StateEnded() {
    const std::string state = mCurrentName;
    do {
        co_await Wait::NextFrame();
        // Tested before the loop condition, because disabling also drops the playback, which would
        // otherwise look like a normal end.
        if (!IsActiveAndEnabled())
            throw CancelledError();
    } while (mPlayback && mCurrentName == state && NormalizedTime() < 1);
}

void Animator::Check() const {
    if (!DefaultState.empty())
        State(DefaultState);
    for (const AnimationClip& state : States) {
        // The tracks are discarded; binding them is what reveals a bad path or property.
        Bind(state);
        if (!state.Next.empty())
            State(state.Next);
    }
}

void Animator::AdvanceAll() {
    for (const Handle<Animator>& animator : Running())
        if (animator && animator->mPlayback)
            Guarded([&] { animator->Advance(); });
}

void Animator::OnEnable() {
    ListedComponent::OnEnable();
    // A name can only be left here by a Play while the animator was not running, since OnDisable
    // clears it; it takes precedence over the default.
    if (!mCurrentName.empty())
        Play(mCurrentName);
    else if (!States.empty())
        Play(DefaultState.empty() ? States.front().Name : DefaultState);
}

void Animator::OnDisable() {
    ListedComponent::OnDisable();
    mCurrentName.clear();
    mPlayback.reset();
}

const AnimationClip& Animator::State(std::string_view rName) const {
    const auto found = std::ranges::find(States, rName, &AnimationClip::Name);
    if (found == States.end())
        throw ArgumentError("The animator of {0} has no state \"{1}\".", Owner()->Path(), rName);
    return *found;
}

std::vector<BoundTrack> Animator::Bind(const AnimationClip& rState) const {
    std::vector<BoundTrack> tracks;
    for (const AnimationTrack& track : rState.Tracks) {
        try {
            tracks.emplace_back(track, *Owner());
        } catch (const ArgumentError& rError) {
            throw ArgumentError("The state \"{0}\" of {1} cannot animate {2} of \"{3}\": {4}.", rState.Name,
                                Owner()->Path(), track.Property, track.Path, rError.what());
        }
    }
    return tracks;
}

void Animator::Advance() {
    const Ptr<Playback> playback = mPlayback;
    // Taken before the time moves on, so the frame that crosses the end still shows the last
    // moment. With a duration of 1, going from 0.98 to 1.01 shows 1; later frames apply nothing.
    const bool hadEnded = playback->Time >= playback->Duration && !playback->Loop;
    playback->Time += Time::Delta() * Speed;
    if (!hadEnded)
        Show();
    // Skipped if Show has already led to another state. Emptying Next means the change is tried
    // once, even if Play throws.
    if (playback == mPlayback && playback->Time >= playback->Duration && !playback->Next.empty())
        Play(std::exchange(playback->Next, {}));
}

void Animator::Show() {
    const Ptr<Playback> playback = mPlayback;
    // A zero duration must not reach fmod, which would give not a number. Otherwise 2.5 seconds
    // into a loop of 1 second shows 0.5.
    const bool wraps = playback->Loop && playback->Duration > 0;
    const double time = wraps ? std::fmod(playback->Time, playback->Duration) : playback->Time;
    for (const BoundTrack& track : playback->Tracks)
        if (playback == mPlayback)
            track.Apply(std::min(static_cast<float>(time), playback->Duration));
}

} // namespace Orvane
