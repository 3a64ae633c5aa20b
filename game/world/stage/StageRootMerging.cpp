// Merging on the stage: the search for a partner, and the change of two cat objects into one.

#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Wait.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventManager.h"
#include "framework/sound/SoundManager.h"
#include "game/flow/GameEvent.h"
#include "game/world/Player.h"
#include "game/world/stage/StageAnimObject.h"
#include "game/world/stage/StageCatObject.h"
#include "game/world/stage/StageRoot.h"

namespace Game {
namespace {

// Serves as both the length of the tween and the wait after it in CompoundCat, so the old cats are
// not removed before they have arrived.
constexpr float PullSeconds = 0.3f;
constexpr float LeavingSeconds = 0.5f;
constexpr Vec3 LeavingScale{0.5f};

} // namespace

// Casts a box as large as the dropped cat's sprite at its position and returns the nearest cat
// with the same ID, or a null handle if there is none.
Handle<StageCatObject> StageRoot::FindPartner(const StageCatObject& rDropped) {
    const Vec3 origin = rDropped.Owner()->LocalPosition();
    const auto distanceTo = [&](const Handle<StageCatObject>& rCat) {
        return glm::distance(rCat->Owner()->LocalPosition(), origin);
    };
    const Physics::Box drawn{.Center = origin, .Size = rDropped.Sprite->Bounds().Size};
    const int hitCount = Physics::BoxCast(drawn, Layer::MaskOf(Layer::FromName("Cat")), Hit2D);

    Handle<StageCatObject> nearest;
    // Hit2D is a buffer kept between casts; entries past hitCount do not belong to this one.
    for (const Physics::Hit& hit : std::span(Hit2D).first(hitCount)) {
        const Handle<StageCatObject> cat = hit.Collider->Owner()->GetComponent<StageCatObject>();
        // The dropped cat can be hit by its own box, so it is ruled out by address. The ID alone
        // would match it at distance zero.
        const bool isPartner = cat && cat.Get() != &rDropped && cat->ID == rDropped.ID;
        if (isPartner && (!nearest || distanceTo(cat) < distanceTo(nearest)))
            nearest = cat;
    }
    return nearest;
}

// Called with a cat that may merge. A possible move to the next planet takes precedence and leaves
// both cats alone. Otherwise the map's data merges first, and the stage changes only if that
// succeeds.
void StageRoot::CheckAndCompres(Handle<StageCatObject> rCompose) {
    const Handle<StageCatObject> partner = FindPartner(*rCompose);
    if (!partner)
        return;
    if (Player::Instance().CanMoveNextPlanet()) {
        Log::Info("<color=#00ff00>StageRoot</color>");
        EventManager::Instance().Distribute(GameEvent::STAGE_MOVE_TO_NEXT);
        return;
    }
    int newCatID = 0;
    int newCatIndex = 0;
    if (!Deref(CurrentMap).CompoundCat(partner->ID, false, newCatID, newCatIndex))
        return;
    SoundManager::Instance().PlayMulti("cat_compound");
    CompoundCat({partner, rCompose}, newCatID, newCatIndex, !IsCurrentMap(CatID::GetMapID(newCatID)),
                partner->Owner()->LocalPosition(), false);
}

// The list is taken by value because the coroutine outlives the caller's temporaries across its
// waits. The new cat joins the stage at once but stays hidden until the effect has ended.
Task<> StageRoot::CompoundCat(CatList rCats, int nNewCatID, int nNewCatIndex, bool /*bNextMap*/, Vec3 rPosition,
                              bool bCompoundAnim) {
    const Handle<StageCatObject> newCat = AddCat(nNewCatID, nNewCatIndex, rPosition, true, false);
    // The new cat may be removed during the waits below. If its Life differs afterwards, the
    // handle no longer stands for the cat added here, and it must not be shown.
    const int life = newCat->Life();
    newCat->Owner()->SetActive(false);

    if (bCompoundAnim) {
        MagnetAO->AsyncSpawnAnim(rPosition);
        for (const Handle<StageCatObject>& cat : rCats)
            Tweens::LocalMove(cat->Owner(), rPosition, PullSeconds);
        co_await Wait::Seconds(PullSeconds);
    }
    for (const Handle<StageCatObject>& cat : rCats)
        RemoveCatObject(cat);

    const Task<> effect = CatSpawnAO->AsyncSpawnAnim(rPosition, nullptr, nullptr, nullptr);
    co_await effect;
    if (newCat->Life() == life)
        newCat->Owner()->SetActive(true);
}

// The current map's ID is the index into MapPoints: with four points, 0 to 3 fly off and 4 logs an
// error and removes the cat.
Task<> StageRoot::PlayNextMapCat(Handle<StageCatObject> rNewCatObject) {
    const int mapID = Deref(CurrentMap).MapID;
    if (mapID >= std::ssize(MapPoints)) {
        Log::Error("{0}猫应该是下一个场景的，但是出现了些错误。", rNewCatObject->ID);
        RemoveCatObject(rNewCatObject);
        co_return;
    }
    // The cat leaves the stage's bookkeeping before it flies, but its object returns to the pool
    // only after the wait, or the tweens would move an object already given back.
    RecalcCatObjectIndex(rNewCatObject);
    rNewCatObject->Unitialize();
    Tweens::LocalMove(rNewCatObject->Owner(), MapPoints[mapID]->LocalPosition(), LeavingSeconds);
    Tweens::Scale(rNewCatObject->Owner(), LeavingScale, LeavingSeconds);
    co_await Wait::Seconds(LeavingSeconds);
    CatPool->Free(rNewCatObject->Owner());
}

} // namespace Game
