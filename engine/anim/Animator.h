#pragma once

#include "engine/anim/BoundTrack.h"
#include "engine/scene/ListedComponent.h"

namespace Orvane {

/// Plays one of its states at a time, in game time, on its object and that object's descendants.
class Animator : public ListedComponent<Animator> {
public:
    static void Describe(TypeBuilder<Animator>& rType);

    std::vector<AnimationClip> States;
    /// Starts whenever the animator is enabled; empty means the first state.
    std::string DefaultState;
    float Speed = 1;

    /// Starts that state from its beginning and shows its first moment at once. An animator that is not running starts
    /// with it when it is next enabled. An unknown name throws ArgumentError.
    void Play(std::string_view rState);
    /// Empty when nothing plays.
    const std::string& CurrentState() const { return mCurrentName; }
    /// How many times over the state has played; it goes on past 1.
    float NormalizedTime() const;

    /// Ends in the first later frame in which the present state has played to its end or given way to another. It is
    /// cancelled if the animator is not active and enabled before that.
    Task<> StateEnded();

    /// Throws ArgumentError for the first state name or track that cannot work on this object.
    void Check() const;

    /// Called by the frame loop.
    static void AdvanceAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playback {
        float Duration;
        bool Loop;
        std::string Next;
        std::vector<BoundTrack> Tracks;
        double Time = 0;
    };

    const AnimationClip& State(std::string_view rName) const;
    std::vector<BoundTrack> Bind(const AnimationClip& rState) const;
    void Advance();
    void Show();

    std::string mCurrentName;
    /// Shared, because what a track sets off may start another state while this one is being shown.
    Ptr<Playback> mPlayback;
};

} // namespace Orvane
