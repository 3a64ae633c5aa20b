/*
 * Casts boxes against unit colliders and compares the names of what they meet, joined in the order
 * of the hits. A still box orders its hits by nearness and a sliding one by the way covered until
 * contact.
 */
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

#include <gmock/gmock.h>

namespace Orvane {
namespace {

Handle<SceneObject> UnitBox(std::string rName, Vec2 rCenter) {
    const Handle<SceneObject> object = SceneObject::Create(std::move(rName));
    object->SetPosition({rCenter, 0});
    object->AddComponent<BoxCollider>();
    return object;
}

std::string NamesMet(const Physics::Box& rBox, size_t nRoom = 10) {
    std::vector<Physics::Hit> hits(nRoom);
    // BoxCast fills at most the room it is given and returns how many hits it wrote, so the rest
    // is cut off.
    hits.resize(Physics::BoxCast(rBox, Layer::MaskOf(Layer::Default), hits));
    std::string names;
    for (const Physics::Hit& hit : hits)
        names += hit.Collider->Owner()->Name();
    return names;
}

TEST(BoxCastTest, AStillBoxMeetsWhatItOverlapsNearestFirst) {
    UnitBox("a", {0.9f, 0});
    UnitBox("b", {0, -0.2f});
    UnitBox("c", {1.1f, 0});
    UnitBox("d", {0, 1.1f});
    UnitBox("e", {0, 0})->SetLayer(Layer::UI);
    UnitBox("f", {0, 0})->SetActive(false);
    UnitBox("g", {0, 0})->Destroy();
    EXPECT_EQ(NamesMet({.Size = {1, 1}}), "ba");
    // With room for one hit the nearest is kept, though a was created before b.
    EXPECT_EQ(NamesMet({.Size = {1, 1}}, 1), "b");
}

TEST(BoxCastTest, ScaleOffsetAndRotationCount) {
    const Handle<SceneObject> box = UnitBox("a", {1.4f, 0});
    EXPECT_EQ(NamesMet({.Size = {1, 1}}), "");
    box->SetLocalScale(Vec3(2));
    // Scaled by 2 the collider reaches 1 from its centre, so 1 + 0.5 = 1.5 is more than the 1.4
    // between the centres. The offset is scaled as well and moves them 1.6 apart, until a turn by
    // 45 degrees stretches the cast box's reach to about 0.71.
    EXPECT_EQ(NamesMet({.Size = {1, 1}}), "a");
    box->GetComponent<BoxCollider>()->Offset = {0.1f, 0};
    EXPECT_EQ(NamesMet({.Size = {1, 1}}), "");
    EXPECT_EQ(NamesMet({.Size = {1, 1}, .Degrees = 45}), "a");
    EXPECT_EQ(NamesMet({.Center = {0, 1.6f}, .Size = {1, 1}, .Degrees = 45}), "") << "only their bounds overlap";
}

TEST(BoxCastTest, ASlidingBoxMeetsWhatLiesOnItsWayInOrder) {
    UnitBox("a", {0, 6});
    UnitBox("b", {0.5f, 3});
    UnitBox("c", {0, -3});
    UnitBox("d", {0, 9});
    const Physics::Box box{.Size = {1, 1}, .Direction = {0, 2}, .Distance = 6};
    // The direction counts without its length: taken as 2, the way would be 12 long and reach d.
    EXPECT_EQ(NamesMet(box), "ba");
    Physics::Hit first[1];
    Physics::BoxCast(box, Layer::Everything, first);
    // Contact comes when the edges meet: 3 - 0.5 - 0.5 = 2.
    EXPECT_FLOAT_EQ(first[0].Distance, 2);
}

} // namespace
} // namespace Orvane
