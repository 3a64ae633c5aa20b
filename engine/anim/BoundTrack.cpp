/*
 * Joins an animation track to the object or component member that it names, then writes blended
 * key values there. The constructor checks the keys, finds the target and picks a writer, so a bad
 * track throws there; Apply then only finds two keys, blends them and calls the writer. The
 * writers hold plain references to the target, and mTarget, set along with them, tells Apply
 * whether it still exists. Picking a writer can also replace the track's easing with Step, for
 * values that do not blend.
 */
#include "engine/anim/BoundTrack.h"

#include "engine/anim/KeySearch.h"
#include "engine/reflect/Value.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace Orvane {
namespace {

using Key = AnimationTrack::Key;

/// How many numbers follow each key's time.
int CheckedValueCount(const std::vector<Key>& rKeys) {
    const int count = rKeys.empty() ? 0 : static_cast<int>(rKeys.front().size()) - 1;
    if (count < 1 || count > Vec4::length() ||
        std::ranges::any_of(rKeys, [&](const Key& rKey) { return rKey.size() != rKeys.front().size(); }))
        throw ArgumentError("its keys must each hold a time and the same count of one to four numbers");
    // Equal times pass. With keys at 0, 1, 1 and 2, FindKeys at time 1 starts from the second of
    // the pair, so the value jumps there.
    if (!std::ranges::is_sorted(rKeys, {}, [](const Key& rKey) { return rKey[0]; }))
        throw ArgumentError("its keys are not in the order of time");
    return count;
}

/// The vector with its first nCount numbers replaced.
template <class TVector>
TVector Overlaid(TVector rVector, Vec4 rNumbers, int nCount) {
    // Numbers beyond the vector's length are dropped: four numbers on a Vec2 set x and y.
    for (int index = 0; index < std::min(nCount, TVector::length()); ++index)
        rVector[index] = rNumbers[index];
    return rVector;
}

Color Overlaid(const Color& rColor, Vec4 rNumbers, int nCount) {
    // A lone number drives the alpha, not the red; three numbers set the colour and leave the
    // alpha as it was.
    if (nCount == 1)
        return rColor.WithAlpha(rNumbers.x);
    const Vec4 channels = Overlaid(Vec4(rColor.R, rColor.G, rColor.B, rColor.A), rNumbers, nCount);
    return {channels.r, channels.g, channels.b, channels.a};
}

template <class T>
std::function<void(Vec4)> OverlayWriter(Component& rComponent, const Member& rMember, int nCount) {
    // The member is read anew at each write, so the channels that the track leaves out keep what
    // other code has set.
    return [&rComponent, &rMember, nCount](Vec4 rNumbers) {
        rMember.Set(rComponent, Value(Overlaid(rMember.Get(rComponent).As<T>(), rNumbers, nCount)));
    };
}

std::function<void(Vec4)> SpriteWriter(Component& rComponent, const Member& rMember, const AnimationTrack& rTrack) {
    // The number becomes an index by truncation: 2.7 picks the last of three sprites and 3 is
    // refused. With no sprites, every key fails.
    const auto isIndex = [&](const Key& rKey) { return rKey[1] >= 0 && rKey[1] < float(rTrack.Sprites.size()); };
    if (!std::ranges::all_of(rTrack.Keys, isIndex))
        throw ArgumentError("a key names none of its {0} sprites", rTrack.Sprites.size());
    return [&rComponent, &rMember, sprites = rTrack.Sprites](Vec4 rNumbers) {
        rMember.Set(rComponent, Value(sprites[static_cast<size_t>(rNumbers.x)]));
    };
}

Component& ComponentNamed(const SceneObject& rObject, std::string_view rTypeName) {
    for (const Ptr<Component>& component : rObject.ComponentList())
        for (const Type* type = &component->GetType(); type; type = type->Base)
            if (type->Name() == rTypeName)
                return *component;
    throw ArgumentError("the object has no \"{0}\"", rTypeName);
}

} // namespace

BoundTrack::BoundTrack(const AnimationTrack& rTrack, SceneObject& rRoot)
    : mKeys(rTrack.Keys), mEase(rTrack.Easing), mValueCount(CheckedValueCount(mKeys)) {
    const Handle<SceneObject> object = rTrack.Path.empty() ? Handle(&rRoot) : rRoot.Find(rTrack.Path);
    if (!object)
        throw ArgumentError("there is no such object");
    const bool isMember = rTrack.Property.find('.') != std::string::npos;
    mWrite = isMember ? MemberWriter(*object, rTrack) : ObjectWriter(*object, rTrack.Property);
}

void BoundTrack::Apply(float fTime) const {
    if (!mTarget)
        return;
    const auto [from, to, progress] = FindKeys(mKeys, fTime, mEase);
    Vec4 numbers(0);
    // A key's first number is its time, hence the + 1. Between {0, 10} and {2, 20}, linear easing
    // at 0.5 gives progress 0.25 and writes 12.5.
    for (int index = 0; index < mValueCount; ++index)
        numbers[index] = from[index + 1] + (to[index + 1] - from[index + 1]) * progress;
    mWrite(numbers);
}

BoundTrack::Writer BoundTrack::ObjectWriter(SceneObject& rObject, const std::string& rProperty) {
    mTarget = &rObject;
    const int count = mValueCount;
    if (rProperty == "Position")
        return [&rObject, count](Vec4 rTo) { rObject.SetLocalPosition(Overlaid(rObject.LocalPosition(), rTo, count)); };
    // One number turns the object about z and keeps x and y, where Overlaid would have set x.
    if (rProperty == "Rotation" && count == 1)
        return [&rObject](Vec4 rTo) { rObject.SetLocalEulerAngles({Vec2(rObject.LocalEulerAngles()), rTo.x}); };
    if (rProperty == "Rotation")
        return [&rObject, count](Vec4 rTo) {
            rObject.SetLocalEulerAngles(Overlaid(rObject.LocalEulerAngles(), rTo, count));
        };
    if (rProperty == "Scale" && count == 1)
        return [&rObject](Vec4 rTo) { rObject.SetLocalScale({rTo.x, rTo.x, rObject.LocalScale().z}); };
    if (rProperty == "Scale")
        return [&rObject, count](Vec4 rTo) { rObject.SetLocalScale(Overlaid(rObject.LocalScale(), rTo, count)); };
    if (rProperty != "Active")
        throw ArgumentError("an object has no such property");
    // Any number but 0 means active, so a blend from 0 to 1 would switch the object on long before
    // the second key.
    mEase = Ease::Step;
    return [&rObject](Vec4 rTo) { rObject.SetActive(rTo.x != 0); };
}

BoundTrack::Writer BoundTrack::MemberWriter(SceneObject& rObject, const AnimationTrack& rTrack) {
    const size_t dot = rTrack.Property.find('.');
    Component& component = ComponentNamed(rObject, rTrack.Property.substr(0, dot));
    const Member* member = component.GetType().FindData(rTrack.Property.substr(dot + 1));
    if (!member || !member->CanWrite())
        throw ArgumentError("the component has no such member to write");
    // The component rather than its object, so that the track also stops when the component alone
    // is destroyed.
    mTarget = &component;

    const Type* type = member->ValueType;
    if (type == &TypeOf<float>())
        return [&component, member](Vec4 rTo) { member->Set(component, Value(rTo.x)); };
    if (type == &TypeOf<Vec2>())
        return OverlayWriter<Vec2>(component, *member, mValueCount);
    if (type == &TypeOf<Vec3>())
        return OverlayWriter<Vec3>(component, *member, mValueCount);
    if (type == &TypeOf<Color>())
        return OverlayWriter<Color>(component, *member, mValueCount);
    // The types below do not blend: an int going from 0 to 10 stays 0 until the second key's time.
    mEase = Ease::Step;
    if (type == &TypeOf<int>())
        return [&component, member](Vec4 rTo) { member->Set(component, Value(static_cast<int>(rTo.x))); };
    if (type == &TypeOf<bool>())
        return [&component, member](Vec4 rTo) { member->Set(component, Value(rTo.x != 0)); };
    if (type == &TypeOf<Ptr<Sprite>>())
        return SpriteWriter(component, *member, rTrack);
    throw ArgumentError("a {0} cannot be animated", type->FullName);
}

} // namespace Orvane
