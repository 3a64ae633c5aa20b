/*
 * Ties the field names of clips and tracks to their members for reflection, and works out how long
 * a clip lasts.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"

namespace Orvane {

void AnimationTrack::Describe(TypeBuilder<AnimationTrack>& rType) {
    rType.Field("Path", &AnimationTrack::Path)
        .Field("Property", &AnimationTrack::Property)
        .Field("Ease", &AnimationTrack::Easing)
        .Field("Keys", &AnimationTrack::Keys)
        .Field("Sprites", &AnimationTrack::Sprites);
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& rType) {
    rType.Field("Name", &AnimationClip::Name)
        .Field("Length", &AnimationClip::Length)
        .Field("Loop", &AnimationClip::Loop)
        .Field("Next", &AnimationClip::Next)
        .Field("Tracks", &AnimationClip::Tracks);
}

float AnimationClip::Duration() const {
    if (Length > 0)
        return Length;
    float lastKey = 0;
    // Only the last key of each track is looked at, so keys must be in order of time. Tracks
    // ending at 0.3 and 0.5 give 0.5; with no keys at all the result is 0.
    for (const AnimationTrack& track : Tracks)
        if (!track.Keys.empty() && !track.Keys.back().empty())
            lastKey = std::max(lastKey, track.Keys.back().front());
    return lastKey;
}

} // namespace Orvane
