#include "engine/scene/SceneObject.h"

namespace Orvane {

void SceneObject::SetLocalPosition(Vec3 rPosition) {
    if (mLocalPosition == rPosition)
        return;
    mLocalPosition = rPosition;
    InvalidateWorld();
    for (size_t index = 0; index < mComponents.size(); ++index)
        mComponents[index]->OnMoved();
}

void SceneObject::SetLocalRotation(Quat rRotation) {
    mLocalRotation = rRotation;
    mLocalEulerAngles = glm::degrees(glm::eulerAngles(rRotation));
    InvalidateWorld();
}

void SceneObject::SetLocalEulerAngles(Vec3 rDegrees) {
    mLocalRotation = FromEulerDegrees(rDegrees);
    mLocalEulerAngles = rDegrees;
    InvalidateWorld();
}

void SceneObject::SetLocalScale(Vec3 rScale) {
    mLocalScale = rScale;
    InvalidateWorld();
}

void SceneObject::SetPosition(Vec3 rPosition) {
    SetLocalPosition(mParent ? TransformPoint(mParent->WorldToLocal(), rPosition) : rPosition);
}

Quat SceneObject::Rotation() const {
    return mParent ? mParent->Rotation() * mLocalRotation : mLocalRotation;
}

void SceneObject::SetRotation(Quat rRotation) {
    SetLocalRotation(mParent ? glm::inverse(mParent->Rotation()) * rRotation : rRotation);
}

Vec3 SceneObject::WorldScale() const {
    return mParent ? mParent->WorldScale() * mLocalScale : mLocalScale;
}

Mat4 SceneObject::LocalToParent() const {
    Mat4 matrix = glm::mat4_cast(mLocalRotation);
    for (int axis = 0; axis < 3; ++axis)
        matrix[axis] *= mLocalScale[axis];
    matrix[3] = Vec4(mLocalPosition, 1);
    return matrix;
}

const Mat4& SceneObject::LocalToWorld() const {
    if (mIsWorldStale) {
        mLocalToWorld = mParent ? mParent->LocalToWorld() * LocalToParent() : LocalToParent();
        mIsWorldStale = false;
    }
    return mLocalToWorld;
}

Mat4 SceneObject::WorldToLocal() const {
    Mat4 matrix = LocalToWorld();
    // Flat things are often given no depth at all, which says nothing about their x and y.
    if (matrix[2] == Vec4(0))
        matrix[2].z = 1;
    return glm::determinant(matrix) == 0 ? Mat4(0) : glm::inverse(matrix);
}

void SceneObject::KeepWorldTransform(Vec3 rPosition, Quat rRotation, Vec3 rScale) {
    const Vec3 parentScale = mParent ? mParent->WorldScale() : Vec3(1);
    for (int axis = 0; axis < 3; ++axis)
        if (parentScale[axis] != 0)
            mLocalScale[axis] = rScale[axis] / parentScale[axis];
    SetRotation(rRotation);
    SetPosition(rPosition);
}

void SceneObject::InvalidateWorld() {
    // A descendant is never fresher than its ancestors, so a stale object has nothing left to tell.
    if (std::exchange(mIsWorldStale, true))
        return;
    for (const Ptr<SceneObject>& child : mChildren)
        child->InvalidateWorld();
}

} // namespace Orvane
