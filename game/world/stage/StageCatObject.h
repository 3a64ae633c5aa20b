#pragma once

#include "engine/task/Task.h"
#include "game/world/stage/SICallback.h"

namespace Orvane {
class Animator;
class BoxCollider;
class Sprite;
} // namespace Orvane

namespace Game {

class StageRoot;

enum class CatState { MoveToTarget };

/// A cat on the stage: it wanders, drops gold now and then and when tapped, and follows the finger that drags it.
class StageCatObject : public Component {
public:
    /// World units a second.
    static constexpr float MoveSpeed = 0.45f;

    static void Describe(TypeBuilder<StageCatObject>& rType);

    /// Makes the object a cat of that kind, at a random place. It comes to life when its picture has loaded.
    void Initialize(int nID, int nIndex);
    /// Takes the cat out of play: it lets go of the finger, stands still and is nobody's partner.
    void Unitialize();
    /// Changes with Initialize and Unitialize. Objects are pooled, so whoever waits compares this afterwards to learn
    /// whether it is still the same cat.
    int Life() const { return mLife; }

    void NextSpawnTime();
    /// Picks the next place to walk to, and turns towards it unless bAbsolutePosition is set.
    Vec3 NextTargetPosition(bool bAbsolutePosition);
    void UpdateToTargetPosition();
    /// Drops gold worth that many seconds of its production.
    void SpawnGold(float fTimeLength) const;
    void OnInputListener(const Handle<SpriteRenderer>& rRenderer, SIType nType, Vec3 rPosition, Vec3 rDragOffset);

    int ID = 0;
    /// Among the stage's cats of its kind.
    int Index = 0;
    Handle<SpriteRenderer> Sprite;
    /// The level badge.
    Handle<SpriteRenderer> SpNum;
    Handle<SpriteRenderer> Shadow;
    Handle<BoxCollider> Collider;
    Handle<StageRoot> Root;
    /// Poses the picture, with the states Idle, Walk, Held and Land.
    Handle<Animator> Motion;
    Vec3 TargetPos{0};
    /// The time from which its rest is counted.
    double LastUpdateTargetPos = 0;
    /// The seconds between its last drop of gold and its next, and the time of the last.
    float SpawnLength = 0;
    double SpawnStart = 0;
    CatState State = CatState::MoveToTarget;
    float Speed = MoveSpeed;
    bool OnlyDragMoveXAxis = false;
    /// Multiplies the position that it is dragged to.
    Vec3 DragMoveLimit{1};
    bool Initialized = false;
    bool IsDrag = false;

private:
    void OnStart() override;
    void OnFrame() override;

    Task<> Dress(std::string rPicture);
    /// A picture that the atlas of this kind's planet keeps beside its cats.
    Task<Ptr<Orvane::Sprite>> LoadCompanion(std::string_view rName) const;
    void ShowLevel(Ptr<Orvane::Sprite> rBadge) const;
    void ListenToTouches();
    bool IsAtTarget() const;
    void ShowGait() const;
    void Squash() const;
    void OnTapped();
    void DragTo(Vec3 rPosition) const;
    void LetGo();

    int mLife = 0;
};

} // namespace Game
