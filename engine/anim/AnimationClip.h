#pragma once

#include "engine/anim/Ease.h"
#include "engine/reflect/Object.h"

#include <string>
#include <vector>

namespace Orvane {

class Sprite;

/// The keyframes of one property: `{Path: Arrow, Property: Scale, Ease: OutBack, Keys: [[0, 0], [0.3, 1]]}`.
struct AnimationTrack {
    /// A time in seconds, then the value's numbers.
    using Key = std::vector<float>;

    static void Describe(TypeBuilder<AnimationTrack>& rType);

    /// From the animator's object; empty for that object itself.
    std::string Path;
    /// The object's local "Position", "Rotation" or "Scale", its "Active" flag, or a component's number, flag, vector,
    /// colour or sprite as "Type.Member".
    std::string Property;
    /// From each key to the next. Whole numbers, flags and sprites always step.
    Ease Easing = Ease::Linear;
    /// Numbers that the keys leave out stay as they are. One number alone is the angle about z of a rotation, the
    /// width and height of a scale, the alpha of a colour, 0 or 1 for a flag, or an index into Sprites.
    std::vector<Key> Keys;
    std::vector<Ptr<Sprite>> Sprites;
};

/// One named state of an animator.
struct AnimationClip {
    static void Describe(TypeBuilder<AnimationClip>& rType);

    std::string Name;
    /// In seconds; 0 means up to the last key.
    float Length = 0;
    bool Loop = false;
    /// The state that follows when this one has played to its end.
    std::string Next;
    std::vector<AnimationTrack> Tracks;

    float Duration() const;
};

} // namespace Orvane
