/*
 * Copies a tree in two passes: CopyStructure makes the objects and bare components and notes each
 * original with its copy in mCopies, then CopyState fills the components through reflection,
 * sending each value through Remap. The passes cannot be merged, because a component may refer to
 * an object further on in the tree, whose copy must exist before the reference can be turned.
 */
#include "engine/scene/Cloner.h"

#include "engine/reflect/Value.h"

namespace Orvane {

Ptr<SceneObject> Cloner::Copy(const SceneObject& rOriginal) {
    Cloner cloner;
    Ptr<SceneObject> copy = cloner.CopyStructure(rOriginal, nullptr);
    for (const auto& [original, component] : cloner.mComponents)
        cloner.CopyState(*original, *component);
    return copy;
}

Ptr<SceneObject> Cloner::CopyStructure(const SceneObject& rOriginal, SceneObject* rParent) {
    Ptr<SceneObject> copy = SceneObject::MakeDetached(rOriginal.mName);
    copy->mTag = rOriginal.mTag;
    copy->mLayer = rOriginal.mLayer;
    copy->mIsActiveSelf = rOriginal.mIsActiveSelf;
    copy->mLocalPosition = rOriginal.mLocalPosition;
    copy->mLocalRotation = rOriginal.mLocalRotation;
    copy->mLocalEulerAngles = rOriginal.mLocalEulerAngles;
    copy->mLocalScale = rOriginal.mLocalScale;
    if (rParent)
        copy->Link(rParent);
    mCopies.emplace(&rOriginal, copy);

    for (const Ptr<Component>& original : rOriginal.mComponents) {
        const Handle<Component> component = copy->AddComponent(original->GetType());
        mCopies.emplace(original.get(), component->shared_from_this());
        mComponents.emplace_back(original.get(), component.Get());
    }
    for (const Ptr<SceneObject>& child : rOriginal.mChildren)
        CopyStructure(*child, copy.get());
    return copy;
}

void Cloner::CopyState(Component& rOriginal, Component& rCopy) const {
    const Instance original(rOriginal);
    const Instance copy(rCopy);
    for (const Member* member : original.GetType().StoredMembers())
        member->Set(copy, Remap(member->Get(original)));
}

Value Cloner::Remap(Value rValue) const {
    if (rValue.IsNone())
        return rValue;
    if (rValue.AsObject()) {
        // A reference that mCopies does not hold points outside the tree, to an asset or another
        // object, and stays as it is.
        const auto found = mCopies.find(rValue.AsObject().get());
        return found == mCopies.end() ? rValue : Value(found->second);
    }

    const Type& type = rValue.GetType();
    if (type.Kind == TypeKind::List) {
        // The list is taken apart and rebuilt, because its elements may hold references at any
        // depth.
        std::vector<Value> elements = type.ElementsOf(rValue);
        for (Value& element : elements)
            element = Remap(std::move(element));
        return type.MakeList(elements);
    }
    if (type.Kind == TypeKind::Map) {
        Type::Entries entries = type.EntriesOf(rValue);
        for (auto& [key, element] : entries)
            element = Remap(std::move(element));
        return type.MakeMap(entries);
    }
    // What is left is remapped member by member. A type without stored members skips the loop and
    // comes back unchanged, which ends the recursion.
    for (const Member* member : type.StoredMembers())
        member->Set(rValue.AsInstance(), Remap(member->Get(rValue.AsInstance())));
    return rValue;
}

} // namespace Orvane
