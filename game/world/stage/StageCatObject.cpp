/*
 * Runs a pooled cat: Initialize gives it a kind and a place, Dress loads its pictures, and from
 * then on OnFrame walks it, poses it and drops its gold. Touches come in through OnInputListener,
 * and IsDrag suspends the frame's work while the cat is held. Initialize and Unitialize both raise
 * mLife, which is how a load begun for an earlier cat finds out that its object has moved on.
 * SpawnStart serves both the drop timer and the squash, so each timed drop also starts a squash.
 */
#include "game/world/stage/StageCatObject.h"

#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/events/EventManager.h"
#include "framework/sound/SoundManager.h"
#include "game/flow/GameEvent.h"
#include "game/flow/tables/RofManager.h"
#include "game/world/Player.h"
#include "game/world/stage/AssetManager.h"
#include "game/world/stage/StageAssets.h"
#include "game/world/stage/StageInputListener.h"
#include "game/world/stage/StageRoot.h"
#include "ui/atlas/UIAtlasManager.h"

namespace Game {
namespace {

constexpr float ArrivalDistance = 0.1f;
/// A cat picks its next target this long after the last at the earliest, give or take some whole seconds.
constexpr double RestSeconds = 2;
constexpr int LeastExtraRest = -1;
constexpr int MostExtraRest = 4;

constexpr float ShortestDropInterval = 1.5f;
constexpr float LongestDropInterval = 2.5f;
/// The seconds of production that a drop stands for.
constexpr float TimedDropWorth = 2;
constexpr float TappedDropWorth = 0.1f;
constexpr float SquashSeconds = 0.4f;

constexpr std::string_view Idle = "Idle";
constexpr std::string_view Walk = "Walk";
constexpr std::string_view Held = "Held";
constexpr std::string_view Land = "Land";

} // namespace

void StageCatObject::Describe(TypeBuilder<StageCatObject>& rType) {
    rType.Field("Sprite", &StageCatObject::Sprite)
        .Field("SpNum", &StageCatObject::SpNum)
        .Field("Shadow", &StageCatObject::Shadow)
        .Field("Collider", &StageCatObject::Collider)
        .Field("Root", &StageCatObject::Root)
        .Field("Motion", &StageCatObject::Motion);
}

// Raising mLife makes a Dress still under way for the previous cat discard its pictures.
// Initialized stays false until the new Dress is done, which keeps OnFrame idle in the meantime.
void StageCatObject::Initialize(int nID, int nIndex) {
    ++mLife;
    ID = nID;
    Index = nIndex;
    Initialized = false;
    IsDrag = false;
    Collider->SetEnabled(true);

    const RofCatRow* row = RofManager::Instance().RofCatTable().GetDataByID(ID);
    // A kind without a row can still be touched, but it does not walk or drop gold by itself,
    // because Initialized stays false.
    if (!row) {
        ListenToTouches();
        return;
    }
    Owner()->SetLocalPosition(NextTargetPosition(true));
    // The interval runs from here, not from the end of the load, so after a slow load the first
    // drop falls in the first active frame.
    NextSpawnTime();
    Dress(row->Pic);
}

Task<> StageCatObject::Dress(std::string rPicture) {
    const int life = mLife;
    const Ptr<Orvane::Sprite> picture = co_await StageAssets::LoadPicture(rPicture);
    const Ptr<Orvane::Sprite> badge = co_await LoadCompanion(fmt::format("num{0}", CatID::GetCatIndex(ID)));
    const Ptr<Orvane::Sprite> shadow = co_await LoadCompanion("shadow");
    // One check after the last wait is enough, as nothing on the object has changed yet. ID may
    // have become another cat's during the loads, and then these pictures are dropped here.
    if (life != mLife)
        co_return;
    Sprite->SetSprite(picture);
    // The size is read from the new picture, so the sprite has to be set first. ShowLevel needs
    // that order too, since it places the badge against the cat's picture.
    Collider->Size = Sprite->Bounds().Size;
    Collider->Offset = Vec2(0);
    ShowLevel(badge);
    Shadow->SetSprite(shadow);
    Initialized = true;
    ListenToTouches();
}

Task<Ptr<Orvane::Sprite>> StageCatObject::LoadCompanion(std::string_view rName) const {
    // The cat's own picture holds the atlas, so this one needs no hold of its own.
    const std::string name = fmt::format("cats_{0:02}_{1}", CatID::GetPlanetID(ID), rName);
    // The name is built once, before the wait, so the unload below matches this load even if ID
    // changes meanwhile. Planet 3 and "shadow" give "cats_03_shadow".
    const Ptr<Orvane::Sprite> companion = co_await StageAssets::LoadPicture(name);
    UIAtlasManager::Instance().UnloadSprite(name);
    co_return companion;
}

void StageCatObject::ShowLevel(Ptr<Orvane::Sprite> rBadge) const {
    constexpr Vec2 TopOfBadge{0.5f, 1};
    constexpr Vec2 BottomOfCat{0.5f, 0};
    SpNum->SetSprite(std::move(rBadge));
    AssetManager::SetToLocalPosition(*SpNum, *Sprite, TopOfBadge, BottomOfCat);
}

void StageCatObject::ListenToTouches() {
    StageInputListener::Instance().Register(Sprite, {this, &StageCatObject::OnInputListener});
}

// EndPress is needed besides Unregister, which takes effect only at the end of a listener frame:
// without it, a finger still down could go on dragging the cat.
void StageCatObject::Unitialize() {
    ++mLife;
    Initialized = false;
    IsDrag = false;
    Collider->SetEnabled(false);
    StageInputListener::Instance().EndPress(Sprite);
    StageInputListener::Instance().Unregister(Sprite, {this, &StageCatObject::OnInputListener});
}

void StageCatObject::OnStart() {
    State = CatState::MoveToTarget;
    Sprite = Owner()->GetComponent<SpriteRenderer>();
    Collider = Owner()->GetComponent<BoxCollider>();
}

void StageCatObject::OnFrame() {
    if (!Initialized || IsDrag)
        return;
    // At the target the cat rests until its time is up; until then UpdateToTargetPosition returns
    // at once.
    if (IsAtTarget() && Time::Elapsed() - LastUpdateTargetPos > RestSeconds)
        NextTargetPosition(false);
    else
        UpdateToTargetPosition();
    ShowGait();

    if (Time::Elapsed() - SpawnStart >= SpawnLength) {
        SpawnGold(TimedDropWorth);
        // This moves SpawnStart to now, so the Squash below starts over at progress 0 in the frame
        // of the drop.
        NextSpawnTime();
    }
    Squash();
}

bool StageCatObject::IsAtTarget() const {
    return glm::distance(Owner()->LocalPosition(), TargetPos) <= ArrivalDistance;
}

Vec3 StageCatObject::NextTargetPosition(bool bAbsolutePosition) {
    TargetPos = Root->RandomInCatMoveRect();
    // The extra rest is added to the time itself: with -1 the next target comes a little over 1
    // second from now, with 4 a little over 6.
    LastUpdateTargetPos = Time::Elapsed() + Random::Range(LeastExtraRest, MostExtraRest + 1);
    // The pictures face left.
    if (!bAbsolutePosition)
        Sprite->FlipX = TargetPos.x > Owner()->LocalPosition().x;
    return TargetPos;
}

void StageCatObject::UpdateToTargetPosition() {
    if (IsAtTarget())
        return;
    const Vec3 position = Owner()->LocalPosition();
    // Dividing by the distance left keeps the speed constant: at 0.45 units a second, a frame of
    // 0.02 seconds covers 0.009 units, which is 0.01 of a way of 0.9. The return above keeps the
    // divisor over ArrivalDistance, so it cannot be zero.
    Owner()->SetLocalPosition(Lerp(position, TargetPos, Speed * Time::Delta() / glm::distance(position, TargetPos)));
}

void StageCatObject::ShowGait() const {
    // Any other state leads back to Idle by itself.
    const bool isWalking = Speed > 0 && !IsAtTarget();
    // Play is called only to swap one gait for the other. Calling it every frame could restart the
    // state, and calling it during Held or Land would cut those short.
    if (Motion->CurrentState() == (isWalking ? Idle : Walk))
        Motion->Play(isWalking ? Walk : Idle);
}

void StageCatObject::NextSpawnTime() {
    SpawnStart = Time::Elapsed();
    SpawnLength = Random::Range(ShortestDropInterval, LongestDropInterval);
}

void StageCatObject::SpawnGold(float fTimeLength) const {
    // A quarter of the picture's height below the cat's position: 0.5 units for a picture 2 units
    // high.
    const Vec3 haunches = Owner()->LocalPosition() - Vec3(0, Sprite->Bounds().Size.y / 4, 0);
    Root->SpawnGold(haunches, Index, !Sprite->FlipX, ID, fTimeLength, Player::Instance().CalcCurRatio());
}

void StageCatObject::Squash() const {
    // Reaches 0.25 after 0.1 seconds and stays at 1 from 0.4 seconds on, so the cat then keeps the
    // scale at the end of the curves.
    const float progress = Clamp01(static_cast<float>(Time::Elapsed() - SpawnStart) / SquashSeconds);
    Owner()->SetLocalScale(
        {Root->CatSpwanAnimX.Evaluate(progress), Root->CatSpwanAnimY.Evaluate(progress), Owner()->LocalScale().z});
}

void StageCatObject::OnInputListener(const Handle<SpriteRenderer>&, SIType nType, Vec3 rPosition, Vec3 rDragOffset) {
    switch (nType) {
    case SIType::Click: OnTapped(); break;
    case SIType::DragStart:
        IsDrag = true;
        Motion->Play(Held);
        break;
    // The offset was measured when the press began. Adding it keeps the cat at the same distance
    // from the finger instead of jumping to it.
    case SIType::Draging: DragTo(Root->StageCamera->ScreenToWorld(rPosition) + rDragOffset); break;
    case SIType::DragEnd:
        LetGo();
        // Makes the place where it was dropped its target, so that it does not walk back to the
        // old one.
        TargetPos = Owner()->LocalPosition();
        Root->CheckAndCompres(this);
        break;
    }
}

void StageCatObject::OnTapped() {
    // Maps 1 and 2 both give "poo01", and map 5 gives "poo04".
    SoundManager::Instance().PlayMulti(fmt::format("poo0{0}", std::max(1, CatID::GetMapID(ID) - 1)));
    SpawnGold(TappedDropWorth);
    // A press reports DragStart at once, even for a tap, and a tap without movement gets no
    // DragEnd. This is what clears IsDrag in that case.
    LetGo();
    EventManager::Instance().Distribute(GameEvent::STAGE_CLICK_CAT, ID);
}

void StageCatObject::DragTo(Vec3 rPosition) const {
    Root->ClampRange(rPosition);
    // The limit multiplies the position after the clamp, so a component of 0 holds the cat at 0 on
    // that axis.
    Owner()->SetLocalPosition(rPosition * DragMoveLimit);
}

void StageCatObject::LetGo() {
    IsDrag = false;
    Motion->Play(Land);
}

} // namespace Game
